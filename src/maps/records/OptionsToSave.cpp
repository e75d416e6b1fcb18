/*
 * Turns stored options into values the game can use directly, and names the fields of the stored
 * record. The level lookup and the volumes correct out-of-range numbers in what they return and
 * leave the stored ones alone.
 */
#include "maps/records/OptionsToSave.h"

#include <algorithm>

namespace quelora {
namespace {

float Share(bool enabled, int volume) {
    constexpr int FULL = OptionsToSave::MAX_VOLUME;
    // A volume out of range counts as the nearest limit, and a switched-off sound as 0 whatever
    // its volume.
    return enabled ? static_cast<float>(std::clamp(volume, 0, FULL)) / FULL : 0;
}

}  // namespace

int OptionsToSave::GetLastPlayedLevel(const std::string& levelDataName) const {
    const auto found = LastPlayedInLevelData.find(levelDataName);
    // A story without an entry gives 0, as does a negative index; no upper limit is applied here.
    return found == LastPlayedInLevelData.end() ? 0 : std::max(found->second, 0);
}

float OptionsToSave::EffectiveAmbientVolume() const {
    // The shares multiply: master and ambient both at half volume give 0.25, and either switch
    // turned off gives 0.
    return Share(MasterSoundEnabled, MasterSoundVolume) * Share(AmbientSoundEnabled, AmbientSoundVolume);
}

float OptionsToSave::EffectiveMusicVolume() const {
    return Share(MasterSoundEnabled, MasterSoundVolume) * Share(MusicEnabled, MusicVolume);
}

// The names are spelled out apart from the members, so a member can be renamed while its key stays
// the same.
void OptionsToSave::ListFields(RecordFields& field) {
    field("RunInBackground", RunInBackground);
    field("ShowMinimap", ShowMinimap);
    field("ContinueAtEnd", ContinueAtEnd);
    field("VSync", VSync);
    field("Language", Language);
    field("HasShownNextLevelWarning", HasShownNextLevelWarning);
    field("ResolutionWidth", ResolutionWidth);
    field("ResolutionHeight", ResolutionHeight);
    field("FullScreenMode", FullScreenMode);
    field("MasterSoundEnabled", MasterSoundEnabled);
    field("MasterSoundVolume", MasterSoundVolume);
    field("AmbientSoundEnabled", AmbientSoundEnabled);
    field("AmbientSoundVolume", AmbientSoundVolume);
    field("MusicEnabled", MusicEnabled);
    field("MusicVolume", MusicVolume);
    field("EnableAutoSave", EnableAutoSave);
    field("XEnter", XEnter);
    field("HasSeenTutorial", HasSeenTutorial);
    field("HasShownPrivacyWarning", HasShownPrivacyWarning);
    field("HasSetInitialLanguage", HasSetInitialLanguage);
    field("LastPlayedInLevelData", LastPlayedInLevelData);
    field("RandomIOSID", RandomIOSID);
    field("IOSUsername", IOSUsername);
}

}  // namespace quelora
