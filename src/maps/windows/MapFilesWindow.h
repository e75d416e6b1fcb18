#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/windows/UIWindow.h"

namespace quelora {

class ScrollView;

/// What the save and load windows share: the list of the player's map files, choosing one, and deleting it.
class MapFilesWindow : public UIWindow {
public:
    void OnFrame() override;

protected:
    /// The folder's maps by name, without those whose file name contains one of `skipped`.
    static std::vector<std::string> MapNames(std::initializer_list<std::string_view> skipped);

    /// Replaces the list's entries.
    void ListMaps(const std::vector<std::string>& names, const std::function<void(const std::string&)>& onClicked);
    /// Chooses the map, and says whether this was the second half of a double click on it.
    bool Choose(const std::string& name);
    /// Asks first, and runs `reopen` once the chosen map is gone.
    void DeleteChosen(const std::string& title, Action cancelled, Action reopen);
    /// In gamepad mode the selected entry counts as chosen. Says whether there is one.
    bool ChooseSelectedEntry();
    /// The buttons cannot be reached with a gamepad; its own buttons stand in for them.
    virtual void ReadGamepad() = 0;

    Ref<ScrollView> _list;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<SceneObject>> _entries;
    std::string _chosenName;

private:
    static constexpr double TIME_BETWEEN_DOUBLE_CLICK = 0.3;

    std::optional<double> _lastTimePressed;
};

}  // namespace quelora
