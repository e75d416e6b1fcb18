// The `GameManager`'s road from the editor to a published map.

#include "editor/testplay/PlayEditSwapUI.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/camera/DrawingCanvas.h"
#include "finding/objectives/ObjectiveManager.h"
#include "frame/GameManager.h"
#include "frame/menus/IngamePauseUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelEditorSaveLoad.h"
#include "online/service/ServiceCall.h"
#include "online/windows/RemoteSaveUIWindow.h"
#include "platform/base/Log.h"

namespace quelora {
namespace {
constexpr std::size_t FEWEST_OBJECTIVES = 5;
}

// Leads to the test play, or back to the editor when the player is offline or the map has too few
// objectives. IsSavingRemote marks an attempt under way: a branch that gives up clears it, while a
// finished check leaves it set for the upload, which clears it at its end.
Routine GameManager::StartRemoteSaveVerification() {
    co_await ConnectOnline();
    if (CurrentOnlineState == OnlineState::Offline) {
        LoadingScreenUIWindow::CloseIfOpen();
        OpenEditorMode();
        co_await NextFrame();
        // Somebody who has declined to choose a name, or has been told that it was refused, knows why.
        if (HasOnlineIdentity()) ServiceCall::ShowUnableToConnect();
        co_return;
    }

    // The test play forgets what was found before.
    IsSavingRemote = true;
    co_await StartPlaymode(false);
    co_await NextFrame();
    // Counted in the running test play, where the manager exists. Four objectives lead to the
    // error, five to the check, and a missing manager counts as too few.
    if (ObjectiveManager::Instance && ObjectiveManager::Instance->ObjectiveObjects.size() >= FEWEST_OBJECTIVES) {
        co_await WatchPublishCheck();
        co_return;
    }
    IsSavingRemote = false;
    OpenEditorMode();
    co_await NextFrame();
    CreateErrorWindow([] { Instance->OpenEditorMode(); }, "OBJECTIVE_REQUIREMENT_ERROR_TEXT", "ERROR_TITLE_TEXT");
}

Routine GameManager::WatchPublishCheck() {
    // The Ref becomes null if the manager is destroyed during one of the waits below, which is why
    // it is tested again in each frame.
    const Ref<ObjectiveManager> objectives = ObjectiveManager::Instance;
    // Completion has to come from this very play, so earlier marks are wiped before the loop looks
    // at them.
    for (auto& objective : objectives->ObjectiveObjects) objective.IsCompleted = false;
    CanvasPanel->ChangeColorPlay(BackgroundColor(LevelBuilderSettings.LastColor));
    CreateErrorWindow(ObjectiveUI::CreateUI, "COMPLETE_ALL_OBJECTIVES_TEXT", "UPLOAD_PROCESS_TITLE");

    // The null test comes first in both conditions. Opening the editor or the pause window gives
    // the attempt up, so the lines after the loop run just for a living manager with all its
    // objectives completed.
    while (!objectives || !objectives->HasAllObjectivesCompleted()) {
        if (!objectives || LevelBuilderUIWindow::IsOpen() || IngamePauseUIWindow::IsOpen()) {
            IsSavingRemote = false;
            co_return;
        }
        co_await NextFrame();
    }
    ObjectiveUI::CloseIfOpen();
    PlayEditSwapUI::CloseIfOpen();
    RemoteSaveUIWindow::OpenWindow();
}

Routine GameManager::SendMapDataToServer(std::string mapName) {
    Log::Info("Sending map data for map {} to server", mapName);
    LoadingScreenUIWindow::OpenWindow("LOADING_PUBLISHING_MAP", true);
    co_await NextFrame();
    co_await LevelEditorSaveLoad::RemoteSaveLevel(mapName);
    LoadingScreenUIWindow::CloseIfOpen();
    // The upload reports no result to this routine, so the window is closed and the attempt ended
    // whatever came of it.
    IsSavingRemote = false;
}

}  // namespace quelora
