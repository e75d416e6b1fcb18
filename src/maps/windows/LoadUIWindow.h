#pragma once

#include "frame/windows/SingleWindow.h"
#include "maps/windows/MapFilesWindow.h"

namespace quelora {

/// Opens one of the player's maps in the editor, plays it, or deletes it.
class LoadUIWindow : public SingleWindow<LoadUIWindow, MapFilesWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/LoadUIWindowMobile";

    void Open() override;
    /// To the editor's start menu or to the editor, whichever this came from.
    static void GoBack();

    void LoadFile();
    void PlayFile();
    void DeleteFile();
    void OnLoadButtonClicked(const std::string& fileName);
    void UpdateLoadValues();
    void OnLoadDropdownValueChanged(int /*folderIndex*/) { UpdateLoadValues(); }
    void CloseAfterLoad();

private:
    void ReadGamepad() override;
    void LeaveFor(Routine loader);
};

}  // namespace quelora
