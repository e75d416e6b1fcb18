#pragma once

#include <string>

#include "maps/records/SerializableDictionary.h"

namespace quelora {

/// The player's options, and the few other facts that are kept with them between runs.
struct OptionsToSave {
    static constexpr int MAX_VOLUME = 100;
    /// Stands for no account id and for no user name.
    static constexpr const char* NO_IDENTITY = "-1";

    bool RunInBackground = true;
    bool ShowMinimap = false;
    bool ContinueAtEnd = false;
    bool VSync = false;
    /// An index into `Localization::Languages`.
    int Language = 0;
    bool HasShownNextLevelWarning = false;
    /// A record knows no screen: `OptionsSaveLoad` puts the screen's size in place of 0.
    int ResolutionWidth = 0;
    int ResolutionHeight = 0;
    bool FullScreenMode = true;
    bool MasterSoundEnabled = true;
    int MasterSoundVolume = 50;
    bool AmbientSoundEnabled = true;
    int AmbientSoundVolume = 50;
    bool MusicEnabled = true;
    int MusicVolume = 35;
    bool EnableAutoSave = true;
    bool XEnter = true;
    bool HasSeenTutorial = false;
    bool HasShownPrivacyWarning = false;
    bool HasSetInitialLanguage = false;
    /// From a story's name to the index of the map that was last played in it.
    SerializableStringIntDictionary LastPlayedInLevelData;
    /// The online account of a player who signed in without a platform account.
    std::string RandomIOSID = NO_IDENTITY;
    std::string IOSUsername = NO_IDENTITY;

    /// 0 for a story that was never played.
    int GetLastPlayedLevel(const std::string& levelDataName) const;

    /// How loud effects and music play, from 0 to 1, under the master volume and the switches.
    float EffectiveAmbientVolume() const;
    float EffectiveMusicVolume() const;

    void ListFields(RecordFields& field);
};

}  // namespace quelora
