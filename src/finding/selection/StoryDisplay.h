#pragma once

#include <string>

#include "maps/LevelData.h"
#include "platform/render/Sprite.h"

/// How a story and its maps are presented, in both selection windows.
namespace quelora::StoryDisplay {

struct Finds {
    int Found = 0, Total = 0;

    /// From 0 to 1; 0 where there is nothing to find.
    float Share() const;
    bool IsComplete() const { return Share() >= 1; }
    /// Such as "4/8".
    std::string Text() const;
};

int ObjectivesIn(const LevelData& story);
Sprite Diorama(const LevelData::LevelTypeData& map);
/// "InGame/STORY_VIKING" for the story "Viking".
std::string TitleTerm(const LevelData& story);
/// "InGame/AGE_EGYPT" for a map of the age "Egypt".
std::string AgeTerm(const LevelData::LevelTypeData& map);

}  // namespace quelora::StoryDisplay
