#pragma once

#include "frame/windows/SingleWindow.h"
#include "maps/windows/MapFilesWindow.h"

namespace quelora {

class InputField;

/// Saves the map in the editor under a new name or over an old one.
class SaveUIWindow : public SingleWindow<SaveUIWindow, MapFilesWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/SaveUIWindowMobile";

    void Open() override;

    /// Checks the name, asks before it overwrites, and saves.
    void SaveFile();
    void DeleteFile();
    /// After a failure the window stays, so that the player can try again.
    void Save();
    void CancelSave() { SetUIActive(true); }
    void SetUIActive(bool active);
    void OnSaveButtonClicked(const std::string& fileName);
    void UpdateSaveValues();
    void OnSaveDropdownValueChanged(int /*folderIndex*/) { UpdateSaveValues(); }

private:
    void ReadGamepad() override;
    /// What the field holds. A name that shows nothing counts as none, as it would to the player.
    std::string TypedName() const;
    /// The key of the term that says why the name will not do, or null.
    const char* Refusal() const;
    void AskToOverwrite();
    void BackToEditor();
    /// For a dialog, which may outlive this window.
    Action WhileOpen(void (SaveUIWindow::*method)());

    Ref<InputField> _saveFileName;
    Ref<Button> _saveFileBtn;
};

}  // namespace quelora
