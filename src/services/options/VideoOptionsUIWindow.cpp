/*
 * Ties the screen toggles and the list of resolutions to the stored options. Opening the window
 * reads the resolutions anew, and picking one stores its width and height and saves them.
 */
#include "services/options/VideoOptionsUIWindow.h"

#include <fmt/format.h>

#include <algorithm>

#include "maps/OptionsSaveLoad.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Dropdown.h"

namespace quelora {

REGISTER_COMPONENT(VideoOptionsUIWindow);

void VideoOptionsUIWindow::Open() {
    OptionsWindow::Open();
    OfferTab("GeneralButton", &OptionsWindow::OpenGeneralOptions);
    OfferTab("SoundButton", &OptionsWindow::OpenSoundOptions);
    Bind("Collector/VideoOptions/FullScreen", &OptionsToSave::FullScreenMode);
    Bind("Collector/VideoOptions/RunInBackground", &OptionsToSave::RunInBackground);
    Bind("Collector/VideoOptions/VSync", &OptionsToSave::VSync);
    ListResolutions();
}

void VideoOptionsUIWindow::ListResolutions() {
    // Kept as a member because the dropdown later reports only an index. The names are added in
    // the same order, so index 2 is the third resolution; sorting or filtering one list alone
    // would store the wrong size.
    _resolutions = Screen::Resolutions();
    std::vector<std::string> names;
    for (const Resolution& size : _resolutions) names.push_back(fmt::format("{} x {}", size.Width, size.Height));

    const OptionsToSave& options = OptionsSaveLoad::Options;
    const auto stored = std::ranges::find(_resolutions, Resolution{options.ResolutionWidth, options.ResolutionHeight});
    Dropdown& list = Child<Dropdown>("Collector/VideoOptions/ResolutionDropdown");
    list.SetOptions(std::move(names));
    // A stored size that this screen does not offer matches nothing, and the stored option then
    // stays as it is until the player picks another.
    if (stored != _resolutions.end()) list.SetValueSilently(static_cast<int>(stored - _resolutions.begin()));
    list.OnValueChanged.Subscribe(this, &VideoOptionsUIWindow::OnResolutionChanged);
    list.Select();
}

void VideoOptionsUIWindow::OnResolutionChanged(int index) {
    OptionsSaveLoad::Options.ResolutionWidth = _resolutions[index].Width;
    OptionsSaveLoad::Options.ResolutionHeight = _resolutions[index].Height;
    OptionsSaveLoad::SaveOptions();
}

}  // namespace quelora
