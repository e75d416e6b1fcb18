#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/windows/SingleWindow.h"

namespace quelora {

struct MapInfo;

/// The maps that the player has published, most liked first, each with a way to its counts and a way to delete it.
class MyMapsUIWindow : public SingleWindow<MyMapsUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/MyMapsUIWindow";

    void Open() override;
    void OnFrame() override;
    void Close() override;

    /// The game manager runs it, because a failure leads away from the window.
    static Routine LoadCurrentUserMapsFromDB(Ref<MyMapsUIWindow> window);
    /// Back to the online menu.
    static void ReturnToMainMenu();
    void DeleteMap(int idx);
    /// Below zero when `a` has more likes.
    static int SortByScore(const MapInfo& a, const MapInfo& b);

private:
    void TakeMaps(const std::vector<std::string>& reply);
    void AddEntry(int idx);
    void AskToDelete(int idx);

    std::vector<std::shared_ptr<MapInfo>> _mapButtons;
    Ref<SceneObject> _exampleButton;
    Ref<Button> _backButton;
};

}  // namespace quelora
