#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace quelora {

struct LevelData;

/// One story's entry in the story selection: its cover, its title and how much of it is found. An entry whose story is
/// not among the assets hides itself.
class StoryButton : public Component {
public:
    /// The name of the story's data asset.
    std::string Story;

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Show(const std::shared_ptr<const LevelData>& story);
};

}  // namespace quelora
