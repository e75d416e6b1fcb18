// The buttons that lead out of the editor's window: save, load, test play and publish.

#include <fmt/format.h>

#include <algorithm>

#include "editor/LevelEditorPlayer.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "maps/UniqueIdentificationComponent.h"
#include "maps/windows/LoadUIWindow.h"
#include "maps/windows/SaveUIWindow.h"
#include "platform/text/BadWordFilter.h"

namespace quelora {
namespace {

// Needs no window instance, so the error window in StartPlayMode can hold it as a callback and run
// it later.
void OpenSaveWindow() {
    SaveUIWindow::OpenWindow();
    LevelBuilderUIWindow::CloseIfOpen();
}

void PaintPlayGround() {
    const GameManager& game = *GameManager::Instance;
    game.CanvasPanel->ChangeColorPlay(game.BackgroundColor(GameManager::LevelBuilderSettings.LastColor));
}

/// Blanks the bad words out of every hint, and gives each of them once.
std::vector<std::string> CleanHints() {
    const BadWordFilter& filter = BadWordFilter::Instance();
    std::vector<std::string> words;
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        auto* objective = placed->GetComponent<InteractableObject>();
        if (!objective || !objective->IsObjectiveToFind || placed->IsDeleted) continue;
        for (std::string& word : filter.List(objective->TooltipToFindObject)) {
            // The search keeps the order of first appearance: if one hint yields a, b and the next
            // b, c, the result is a, b, c.
            if (std::ranges::count(words, word) == 0) words.push_back(std::move(word));
        }
        // Must follow the listing, since the blanked text no longer holds the words to report. The
        // change stays in the objective even though PublishGame then stops.
        objective->TooltipToFindObject = filter.Replace(objective->TooltipToFindObject);
    }
    return words;
}

// Runs on confirmation, when PublishGame has already closed the editor's window, so it works
// through GameManager alone, which also carries the routine.
void StartPublishCheck() {
    PaintPlayGround();
    GameManager::Instance->IsPlaying = true;
    GameManager::Instance->StartRoutine(GameManager::Instance->StartRemoteSaveVerification());
}

}  // namespace

void LevelBuilderUIWindow::SaveGame() {
    OpenSaveWindow();
}

void LevelBuilderUIWindow::LoadGame() {
    LoadUIWindow::OpenWindow();
    Close();
}

void LevelBuilderUIWindow::StartPlayMode() {
    GameManager& game = *GameManager::Instance;
    if (game.CurrentLevelName.empty()) {
        // An empty name counts as not yet saved. The message leads on to the save window, and
        // nothing has been painted or started at this point.
        return GameManager::CreateErrorWindow(OpenSaveWindow, "SAVE_MAP_BEFORE_PLAYING_TEXT", "ERROR_TITLE_TEXT");
    }
    PaintPlayGround();
    game.StartRoutine(game.StartPlaymode());
}

void LevelBuilderUIWindow::PublishGame() {
    const GameManager& game = *GameManager::Instance;
    // CanSaveRemote decides the message: when it is false the reason is CANNOT_UPLOAD_TWICE, even
    // if the name is empty as well.
    if (!game.CanSaveRemote || game.CurrentLevelName.empty()) {
        const char* reason = game.CanSaveRemote ? "SAVE_LOCALLY_TEXT" : "CANNOT_UPLOAD_TWICE";
        return GameManager::CreateErrorWindow(ReturnToFreeMode, reason, "ERROR_TITLE_TEXT");
    }
    // Checked before anything is deselected or closed, so a bad word leaves the author in the
    // editor with the selection as it was.
    if (const auto words = CleanHints(); !words.empty()) {
        const auto message = fmt::format("{}\n \n{}", Term("ILLEGAL_WORD_ERROR_TEXT"), fmt::join(words, ", "));
        return GameManager::CreateErrorWindow({}, message, "ERROR_TITLE_TEXT", false, false);
    }
    // Nothing can be deselected once the play has begun.
    LevelEditorPlayer::DeselectAll();
    // The window closes below without waiting for the answer, so declining has to open the editor
    // again.
    const Action goBack = [] { GameManager::Instance->OpenEditorMode(); };
    GameManager::CreateConfirmationWindow(StartPublishCheck, goBack, "SAVE_MAP_REMOTE_CONFIRM_TEXT",
                                          "PUBLISH_MAP_TEXT");
    Close();
}

}  // namespace quelora
