/*
 * Lets code written for the Switch be called without the console behind it. The functions are
 * static and need no component in the scene; nearly all have their fixed answer right here, while
 * the account, the text filter and the save are defined in the source file.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Stands in for the Switch's accounts, storage and network: nothing is stored, and nothing is found.
class SwitchClass : public Component {
public:
    using Names = std::vector<std::string>;

    static constexpr auto SwitchPrefix = "SAVE_";
    static constexpr auto APPLICATIONID_WORLD = "";
    static constexpr auto APPLICATIONID_JAPAN = "";

    static void InitialiseSwitchAccount();
    static void NintendoSwitchAccountManager() {}
    /// Whether anything was masked.
    static bool FilterProfanityFromText(const std::string& text, std::string& maskedText);

    static void SaveSwitch(const std::string& fileName, const std::string& json);
    // An empty optional tells a missing file apart from one whose text is empty.
    static std::optional<std::string> LoadSwitch(const std::string& /*fileName*/) { return std::nullopt; }
    static void SaveObjectivesSwitch(const std::string& /*fileName*/, const Names& /*objectives*/) {}
    // Without an optional, a missing file looks the same as one that lists no objectives.
    static Names LoadObjectivesSwitch(const std::string& /*fileName*/) { return {}; }
    static bool DoesObjectiveFileExist() { return false; }
    static std::optional<Names> LoadMapFiles() { return std::nullopt; }
    static std::optional<Names> LoadObjectiveFiles() { return std::nullopt; }

    static bool CheckServiceAvailable() { return false; }
    // The co_return makes this a coroutine, so a caller can await it like a real check.
    static Routine VerifyNetworkAuth() { co_return; }
    static void RequestOnline() {}
    static void LeaveOnline() {}
    static bool IsNetworkConnecting() { return false; }
    static bool IsNetworkReady() { return false; }
};

}  // namespace quelora
