/*
 * Wires the vote and favourite buttons to the map in DBManager::CurrentMapInfo, and takes the
 * player out of the map when the window closes. Likes and dislikes flip local flags, repaint both
 * buttons and start a request, while a favourite is painted from what MapLists answers. Close
 * starts a routine that goes back first and dismisses the window last.
 */
#include "online/windows/VotingUIWindow.h"

#include "finding/bar/ObjectiveUI.h"
#include "frame/GameManager.h"
#include "online/DBManager.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/MapLists.h"
#include "platform/base/Log.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(VotingUIWindow);

Ref<VotingUIWindow> VotingUIWindow::OpenWindow(quelora::VotingUIReturnType returnType) {
    // The return type is set only on a window opened here. If one is open already, the argument is
    // ignored.
    if (!IsOpen()) SingleWindow::OpenWindow()->VotingUIReturnType = returnType;
    return ActiveUIWindow;
}

void VotingUIWindow::Dismiss() {
    // The qualified call runs the base Close. The override below would start the way out of the
    // map instead.
    if (ActiveUIWindow) ActiveUIWindow->SingleWindow::Close();
}

void VotingUIWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("NormalThumbUp", NormalThumbUp)("LikeThumbUp", LikeThumbUp)("DislikeThumbUp", DislikeThumbUp);
    fields("Favorited", Favorited)("UnFavorited", UnFavorited);
}

void VotingUIWindow::Open() {
    UIWindow::Open();
    ObjectiveUI::CloseIfOpen();

    OnClick("LikeButton", [this] { LikeGame(); });
    OnClick("FavoriteMapButton", [this] { AddAsFavorite(); });
    OnClick("DislikeButton", [this] { DislikeGame(); });
    OnClick("QuitButton", [this] { Close(); })->Select();

    const std::shared_ptr<MapInfo> map = DBManager::CurrentMapInfo;
    ShowFavorite(map && OnlineMapDataSaveLoad::FindFavorite(map->MapId));
    // Without a map the button shows no favourite, and both labels keep the text they came with.
    if (!map) return;
    Child<Label>("NameOfTheMap").Text = map->LevelName;
    Child<Label>("NameOfThePlayer").Text = map->Username;
}

void VotingUIWindow::LikeGame() {
    // A second press takes the like back, and a standing dislike is dropped, so at most one of the
    // two flags is set.
    _liked = !_liked;
    _disLiked = false;
    ShowVote();
    GameManager::Instance->StartRoutine(DBManager::AddLikesToMap());
}

void VotingUIWindow::DislikeGame() {
    _disLiked = !_disLiked;
    _liked = false;
    ShowVote();
    GameManager::Instance->StartRoutine(DBManager::AddDislikesToMap());
}

void VotingUIWindow::ShowVote() {
    Child<Image>("LikeButton").Sprite = _liked ? LikeThumbUp : NormalThumbUp;
    Child<Image>("DislikeButton").Sprite = _disLiked ? DislikeThumbUp : NormalThumbUp;
}

void VotingUIWindow::AddAsFavorite() {
    const std::shared_ptr<MapInfo> map = DBManager::CurrentMapInfo;
    if (!map) return Log::Error("Unable to access map information. Might have lost internet connection.");
    ShowFavorite(MapLists::ToggleFavorite(*map));
}

void VotingUIWindow::ShowFavorite(bool isFavorite) {
    Child<Image>("FavoriteMapButton").Sprite = isFavorite ? Favorited : UnFavorited;
}

void VotingUIWindow::Close() {
    // std::exchange hands back the old flag, so the first call starts the routine and a second
    // click on Quit does nothing.
    if (!std::exchange(_isLeaving, true)) StartRoutine(CloseWindow());
}

Routine VotingUIWindow::CloseWindow() {
    if (VotingUIReturnType == quelora::VotingUIReturnType::OnlineMaps) {
        co_await DBManager::GoBackToOnlineMaps();
    } else {
        GameManager::Instance->ToggleMainMenu();
    }
    co_await NextFrame();
    Dismiss();
}

}  // namespace quelora
