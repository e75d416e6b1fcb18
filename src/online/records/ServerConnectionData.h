/*
 * Holds the script names as compile-time strings, so that callers pick a request by constant and
 * not by spelling. A name is either turned into a full URL by DBManager::Address or handed to
 * ServiceCall::Send together with its values. The text has to match the script on the service to
 * the letter, so renaming a constant must leave its string alone.
 */
#pragma once

namespace quelora {

/// The scripts of the map service. Its address and its secrets are `Settings::Service`.
struct ServerConnectionData {
    // Sent with the console, the account id and the name, in that order. A failure here leads on
    // to registration.
    static constexpr auto GetRegisteredPlayer = "Secured_GetRegisteredUser.php";
    // Takes the same three values as the sign-in, which is tried again after a success.
    static constexpr auto RegisterPlayer = "Secured_RegisterUser.php";
    static constexpr auto LevelExistCheck = "Secured_LevelExistsCheck.php";
    // What it replies is not read: the connection check asks just whether the transfer succeeded.
    static constexpr auto OnlineConnectionTestCheck = "Secured_ConfirmOnlineCheckTest.php";
    static constexpr auto SaveFileScriptName = "Secured_LevelDataSaver_New.php";
    static constexpr auto VerificationScriptFileName = "Secured_VerifyMapSaveCompleted.php";
    static constexpr auto CollectAllOnlineMaps = "Secured_CollectAllOnlineLevels_New_WithPS.php";
    static constexpr auto CollectAllOnlinePlayerMaps = "Secured_CollectPlayerMaps.php";
    static constexpr auto LoadFileScriptName = "Secured_LevelDataCollector.php";
    static constexpr auto RandomRemoteLoadFileScriptName = "Secured_FindRandomMap.php";
    static constexpr auto RemovePlayerMadeMap = "Secured_RemovePlayerMadeMap.php";
    static constexpr auto ReportMapForViolation = "Secured_ReportMap.php";
    static constexpr auto UnableToLoadMap = "Secured_UnableToLoadMap.php";
    static constexpr auto AbleToLoadMap = "Secured_AbleToLoadMap.php";
    static constexpr auto LikesUpdateFile = "Secured_UpdateLikesForMap.php";
    static constexpr auto DislikesUpdateFile = "Secured_UpdateDislikesForLevel.php";
    static constexpr auto ClearedAmountUpdateFile = "Secured_UpdateAmountOfClearsForLevel.php";
    static constexpr auto HasCompletedMapFile = "Secured_HasCompletedMap.php";
    static constexpr auto RequestTranslation = "Secured_RequestTranslation.php";
    static constexpr auto CacheTranslation = "Secured_CacheTranslation.php";
    static constexpr auto PlayedAmountUpdateFile = "Secured_UpdateAmountOfPlaysForLevel.php";
};

}  // namespace quelora
