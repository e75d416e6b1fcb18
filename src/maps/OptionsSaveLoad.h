#pragma once

#include "maps/records/OptionsToSave.h"
#include "platform/base/RunState.h"

namespace quelora {

/// Owns the options record and its file. Whoever changes a field of `Options` calls `SaveOptions`.
class OptionsSaveLoad {
public:
    using OptionsToSave = quelora::OptionsToSave;

    static inline OptionsToSave& Options = RunState<OptionsToSave>();
    static inline bool& CorruptedSaveFile = RunState(false);

    /// Reads and applies the file. One that is missing or unreadable is written afresh, the latter after it has been
    /// kept as "Cache.txt.damaged".
    static void LoadOptions();

    /// Writes the whole record and applies it. A write that fails is logged; the options still hold for this run.
    static void SaveOptions();

    /// Takes the language from the device, the first time only.
    static void AutomaticallySetLanguage();

    /// Applies running in the background, the language and the volumes.
    static void SetLoadedOptions();
};

}  // namespace quelora
