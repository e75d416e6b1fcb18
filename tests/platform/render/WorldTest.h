/*
 * Gives tests a scene to fill from JSON snippets, and empties the scene and the run state after
 * each test.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/DataNode.h"

namespace quelora {

/// An empty scene that a test fills from JSON.
class WorldTest : public testing::Test {
protected:
    void TearDown() override {
        Scene::Clear();
        ResetRunState();
    }

    static SceneObject& Add(const std::string& name, Vec2 position, const std::string& json) {
        SceneObject* object = Scene::Instantiate(*Template::Read(DataNode::Parse(json, name)), nullptr, position);
        // Instantiate leaves a name that ends in "(Clone)", so the plain one is set afterwards.
        object->Name = name;
        return *object;
    }

    // Keeps the order given, so a test can compare a whole result at once.
    static std::vector<std::string> Paths(const auto& components) {
        std::vector<std::string> paths;
        for (const Component* component : components) paths.push_back(component->Object().Path());
        return paths;
    }
};

}  // namespace quelora
