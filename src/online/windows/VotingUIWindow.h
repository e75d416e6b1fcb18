#pragma once

#include "frame/windows/SingleWindow.h"
#include "platform/render/Sprite.h"

namespace quelora {

enum class VotingUIReturnType { MainMenu, OnlineMaps };

/// Offers a like, a dislike and a place among the favourites when the player leaves somebody else's map.
class VotingUIWindow : public SingleWindow<VotingUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/VotingUIWindow";

    /// The dislike button turns its picture upside down.
    Sprite NormalThumbUp, LikeThumbUp, DislikeThumbUp;
    Sprite Favorited, UnFavorited;
    /// Where closing the window leads.
    quelora::VotingUIReturnType VotingUIReturnType = quelora::VotingUIReturnType::OnlineMaps;

    /// A window that is open stays as it is, since closing it would leave the map.
    static Ref<VotingUIWindow> OpenWindow(quelora::VotingUIReturnType returnType);
    /// Takes the window away and leads nowhere, for when something else has already left the map.
    static void Dismiss();

    void Describe(Fields& fields) override;
    void Open() override;
    /// Leaves the map. The window stays until the way back has been gone.
    void Close() override;

    void LikeGame();
    void DislikeGame();
    void AddAsFavorite();

private:
    Routine CloseWindow();
    void ShowVote();
    void ShowFavorite(bool isFavorite);

    bool _liked = false;
    bool _disLiked = false;
    bool _isLeaving = false;
};

}  // namespace quelora
