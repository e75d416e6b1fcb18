#pragma once

#include "frame/menus/MenuWindow.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

/// The pause menu of play and of the editor. What it offers depends on the kind of map.
class IngamePauseUIWindow : public SingleWindow<IngamePauseUIWindow, MenuWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/IngamePauseUIWindow";

    void Open() override;
    void Close() override;
    void PointerEntered(SceneObject& button) override;
    void PointerExited(SceneObject& button) override;

    static void Continue();
    static void Options();
    static void Quit();
    static void ChooseNewMap();
    static void CreateNewMap();
    static void SaveGame();
    static void LoadGame();
    static void ReturnToOnlineMaps();
    static void ReportMap();

private:
    /// Wires the entry, or else hides it.
    void Offer(std::string_view path, bool isOffered, Action action);
    void OfferMapFileButtons(bool isOffered);

    Ref<SceneObject> _leftArrow, _rightArrow;
};

}  // namespace quelora
