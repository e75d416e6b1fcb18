/*
 * Gives empty bodies to members of the online windows, so that code which refers to them links
 * although they do nothing. A program may hold just one definition of each such member, so a body
 * here has to go when the window's own file is built in.
 */
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/IOSUsernameSignupUIWindow.h"
#include "online/windows/MapInformationUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "online/windows/RemoteSaveUIWindow.h"
#include "online/windows/VotingUIWindow.h"

// LATER(online): the windows' own files take the place of this one
namespace quelora {
void OnlineMenuUIWindow::Open() {}
void EditorLevelSelectionUIWindow::Describe(Fields&) {}
void EditorLevelSelectionUIWindow::Open() {}
void EditorLevelSelectionUIWindow::OnFrame() {}
Routine EditorLevelSelectionUIWindow::GetAllLevels(std::vector<std::string>) {
    // Makes the empty body a coroutine, so a caller that awaits it gets a routine that simply
    // finishes.
    co_return;
}
void MyMapsUIWindow::Open() {}
void MyMapsUIWindow::OnFrame() {}
// This override does not pass the call on to `SingleWindow::Close`.
void MyMapsUIWindow::Close() {}
void MapInformationUIWindow::Close() {}
void RemoteSaveUIWindow::Open() {}
void RemoteSaveUIWindow::Close() {}
Routine RemoteSaveUIWindow::AllowSave() {
    co_return;
}
void IOSUsernameSignupUIWindow::Open() {}
void IOSUsernameSignupUIWindow::OnFrame() {}
void IOSUsernameSignupUIWindow::Close() {}
Ref<VotingUIWindow> VotingUIWindow::OpenWindow(quelora::VotingUIReturnType) {
    // An empty `Ref`: callers have to test it before use.
    return {};
}
void VotingUIWindow::Describe(Fields&) {}
void VotingUIWindow::Open() {}
void VotingUIWindow::Close() {}
}  // namespace quelora
