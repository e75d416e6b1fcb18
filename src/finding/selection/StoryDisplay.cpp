/*
 * Derives what the selection windows show of a story from its data: how much of it is found, the
 * pictures of its maps, and the translation keys of its title and ages.
 */
#include "finding/selection/StoryDisplay.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "frame/common/Term.h"

namespace quelora::StoryDisplay {
namespace {

// Raises only the key, before `TermName` puts "InGame/" in front, so the prefix keeps its mixed
// case. The letter is unsigned because `std::toupper` is undefined for a negative `char`.
std::string UpperCaseTerm(std::string key) {
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return TermName(key);
}

}  // namespace

// The cap makes 9 finds out of 8 count as 1 and not 1.125; 4 out of 8 gives 0.5.
float Finds::Share() const {
    return Total > 0 ? std::min(static_cast<float>(Found) / static_cast<float>(Total), 1.0f) : 0;
}

std::string Finds::Text() const {
    return fmt::format("{}/{}", Found, Total);
}

int ObjectivesIn(const LevelData& story) {
    int total = 0;
    for (const auto& map : story.LevelCollection) total += map.ObjectivesInMap;
    return total;
}

Sprite Diorama(const LevelData::LevelTypeData& map) {
    return Sprite::Load("Dioramas/" + map.FileName);
}

std::string TitleTerm(const LevelData& story) {
    return UpperCaseTerm("STORY_" + story.Name);
}

std::string AgeTerm(const LevelData::LevelTypeData& map) {
    return UpperCaseTerm("AGE_" + map.AgeName);
}

}  // namespace quelora::StoryDisplay
