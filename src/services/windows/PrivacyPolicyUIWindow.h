#pragma once

#include "frame/windows/SingleWindow.h"

namespace quelora {

/// Says what leaves the machine, and leads to the privacy policy and the licence agreement. Closing it records that
/// it has been shown.
class PrivacyPolicyUIWindow : public SingleWindow<PrivacyPolicyUIWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/DataPrivacyConfirmationWindow";

    void Open() override;
    void Close() override;
    static void OpenPrivacy();
    static void OpenEULA();
};

}  // namespace quelora
