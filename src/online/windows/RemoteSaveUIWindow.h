#pragma once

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

    Ref<InputField> _mapNameInputField;
};

}  // namespace quelora
