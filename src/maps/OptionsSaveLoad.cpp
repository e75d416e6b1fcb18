/*
 * Moves the options between memory, their file and the systems they control. Loading accepts an
 * envelope or plain JSON, and turns to saving when the file is missing or unreadable. Saving first
 * fills in the language and resolution, then writes. Both ways end by applying the record, so
 * callers needn't do so themselves.
 */
#include "maps/OptionsSaveLoad.h"

#include <algorithm>
#include <array>

#include "frame/sound/SoundManager.h"
#include "maps/records/RecordEnvelope.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Localization.h"

namespace quelora {
namespace {

/// The options file counts languages in this order, so the language tables keep to it. Chinese that is not
/// traditional is simplified.
constexpr auto SYSTEM_LANGUAGES = std::to_array<std::string_view>(
    {"en", "de", "nl", "es", "fr", "pl", "ru", "it", "ja", "ko", "zh-TW", "zh", "pt", "tr"});

std::string FilePath() {
    return DataFolder::Path() + "/SaveFiles/Settings/Cache.txt";
}

// Tries the whole tag before its part in front of the hyphen. "zh-TW" matches at 10, while "zh-CN"
// falls back to "zh" at 11 and "de-AT" to "de" at 1. An unlisted language gives 0, English.
int IndexOfSystemLanguage(std::string_view tag) {
    if (tag == "zh-HK" || tag == "zh-MO") tag = "zh-TW";
    for (const std::string_view candidate : {tag, tag.substr(0, tag.find('-'))}) {
        const auto* found = std::ranges::find(SYSTEM_LANGUAGES, candidate);
        if (found != SYSTEM_LANGUAGES.end()) return static_cast<int>(found - SYSTEM_LANGUAGES.begin());
    }
    return 0;
}

void FillInResolution(OptionsToSave& options) {
    // Zero or less counts as unset, and each dimension is filled in by itself.
    if (options.ResolutionWidth <= 0) options.ResolutionWidth = Screen::CurrentResolution().Width;
    if (options.ResolutionHeight <= 0) options.ResolutionHeight = Screen::CurrentResolution().Height;
}

Result<OptionsToSave> DecodeEnvelopeOrJson(const std::string& text) {
    auto options = RecordEnvelope::Decode<OptionsToSave>(text);
    // When neither form can be decoded, the caller gets the error of the JSON attempt.
    return options ? options : RecordEnvelope::DecodeJson<OptionsToSave>(text);
}

Result<OptionsToSave> ReadFile() {
    return Files::Read(FilePath()).and_then(DecodeEnvelopeOrJson);
}

}  // namespace

void OptionsSaveLoad::LoadOptions() {
    const std::string path = FilePath();
    if (!Files::Exists(path)) {
        SaveOptions();
        return Log::Info("Options save file didnt exist: {}", path);
    }

    auto read = ReadFile();
    if (!read) {
        Log::Warning("The options file cannot be read: {}", read.error());
        // `Options` is replaced only after a successful read, so what gets written here is the
        // record as it stood in memory.
        return SaveOptions();
    }
    Options = std::move(*read);
    Log::Conceal(Options.RandomIOSID);
    // Fills in the record in memory only; the file gets these values at the next save.
    FillInResolution(Options);
    SetLoadedOptions();
}

void OptionsSaveLoad::SaveOptions() {
    // This and the resolution come before the encoding, so that the file holds the values that are
    // applied.
    AutomaticallySetLanguage();
    FillInResolution(Options);
    // A file that cannot be read may hold the only copy of the player's online identity.
    const auto readsBack = [] { return ReadFile().has_value(); };
    if (const auto written = Files::Replace(FilePath(), RecordEnvelope::Encode(Options), readsBack); !written) {
        Log::Error("Failed to write to options file, msg: {}", written.error());
    }
    SetLoadedOptions();
}

void OptionsSaveLoad::AutomaticallySetLanguage() {
    // Once the flag is set, a language chosen by the player is no longer replaced by the device's.
    if (Options.HasSetInitialLanguage) return;
    Options.Language = IndexOfSystemLanguage(Application::SystemLanguage());
    Options.HasSetInitialLanguage = true;
}

void OptionsSaveLoad::SetLoadedOptions() {
    Application::SetRunInBackground(Options.RunInBackground);
    Localization::SetLanguage(Options.Language);
    // Options can be applied while there is no sound manager; the volumes are then skipped.
    if (SoundManager::Instance) SoundManager::Instance->UpdateVolume();
}

}  // namespace quelora
