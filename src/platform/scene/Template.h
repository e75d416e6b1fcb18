#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace quelora {

class DataNode;

/// A tree of objects among the game's resources, from which scene objects are made. It is only a name until it is
/// used, so it is cheap to keep and can be a field of another template.
class Template {
public:
    Template() = default;
    explicit Template(std::string resourcePath) : _path(std::move(resourcePath)) {}
    static Template FromData(const DataNode& node);
    /// Every template anywhere below a resource folder, sorted by path.
    static std::vector<Template> AllIn(std::string_view folder);

    const std::string& Path() const { return _path; }
    /// The tree to look at, which is no part of the scene; null when there is no such template. Mistakes in it are
    /// logged as errors, with file and line, when it is first read.
    const SceneObject* Root() const;
    explicit operator bool() const { return Root() != nullptr; }
    bool operator==(const Template&) const = default;

    /// See `Scene::Instantiate`. A missing template is logged as an error and gives null.
    SceneObject* Instantiate(SceneObject* parent = nullptr, std::optional<Vec2> position = std::nullopt) const;

    /// Builds a tree from data that is not among the resources; `Scene::Instantiate` brings it to life.
    static std::unique_ptr<SceneObject> Read(const DataNode& node);

private:
    friend class Scene;
    struct Reader;
    struct Copier;

    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);
    static void UnloadAll();

    std::string _path;
};

}  // namespace quelora
