/*
 * Answers the Switch calls with a fixed account, unmasked text and a save that only writes to the
 * log.
 */
#include "frame/placeholders/SwitchClass.h"

#include "maps/records/ConsoleType.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(SwitchClass);

namespace {
constexpr std::size_t MAX_FILE_NAME_BYTES = 64;
}

void SwitchClass::InitialiseSwitchAccount() {
    DBManager::UniqueID = "testID";
    DBManager::Console = static_cast<int>(ConsoleType::Switch);
    DBManager::UserName = "nickname";
}

// The output is filled even though nothing is masked, so a caller can use it whatever the result.
bool SwitchClass::FilterProfanityFromText(const std::string& text, std::string& maskedText) {
    maskedText = text;
    return false;
}

void SwitchClass::SaveSwitch(const std::string& fileName, const std::string& /*json*/) {
    Log::Error("SaveSwitch: {}", fileName);
    // Counts bytes, not characters: 64 pass and 65 are reported.
    if (fileName.size() > MAX_FILE_NAME_BYTES) Log::Info("Filename {} is too long", fileName);
}

}  // namespace quelora
