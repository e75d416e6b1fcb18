#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

class InputField;

/// Asks a player who goes online for the first time for the name that is shown with their maps.
class IOSUsernameSignupUIWindow : public SingleWindow<IOSUsernameSignupUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/IOSUsernameSignupUIWindow";

    void Open() override;
    void OnFrame() override;
    void Close() override;

    /// With a good name it starts the sign-in, and only then closes.
    void CompleteSignin();

private:
    void Cancel();

    Ref<InputField> _mapNameInputField;
};

}  // namespace quelora
