#pragma once

#include <string>

#include "frame/windows/SingleWindow.h"

namespace quelora {

class InputField;

/// The last step of publishing: it asks for the map's public name, has the service check it, and starts the upload.
class RemoteSaveUIWindow : public SingleWindow<RemoteSaveUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/RemoteSaveUIWindow";

    void Open() override;
    void Close() override;

    void SaveRemote();
    /// Uploads the map under the name in the open window. Awaited once the service has called that name free.
    static Routine AllowSave();

private:
    static Routine LoginBeforeUploadChecks();
    static void ReturnToEditor();
    /// Says whether the player is signed out, and then tells them so in the editor.
    static bool LeaveIfSignedOut();

    Ref<InputField> _mapNameInputField;
    /// The field may be edited while the service is asked; only this has passed the rules.
    std::string _checkedName;
};

}  // namespace quelora
