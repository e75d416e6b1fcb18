/*
 * Sends a player whose map failed to load back to the main menu, with the reason going to the log
 * alone, and runs the steps of a first opening.
 */
#include "maps/LevelEditorSaveLoad.h"

#include "frame/GameManager.h"
#include "maps/OptionsSaveLoad.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "services/windows/PrivacyPolicyUIWindow.h"

namespace quelora {

void LevelEditorSaveLoad::ReportLoadFailure(const std::string& reason) {
    Log::Error("{}", reason);
    DBManager::ReturnToMainMenu("FAILED_TO_LOAD_ERROR_TITLE", "FAILED_TO_LOAD_ERROR_TEXT");
}

Routine LevelEditorSaveLoad::FirstTimeOpen() {
    // Cleared before the first wait, so a test in a later frame already finds it false.
    GameManager::FIRST_TIME_OPEN = false;
    co_await NextFrame();
    OptionsSaveLoad::CorruptedSaveFile = false;
    OptionsSaveLoad::LoadOptions();
    co_await NextFrame();
    if (OptionsSaveLoad::CorruptedSaveFile || OptionsSaveLoad::Options.HasShownPrivacyWarning) co_return;
    PrivacyPolicyUIWindow::OpenWindow();
}

}  // namespace quelora
