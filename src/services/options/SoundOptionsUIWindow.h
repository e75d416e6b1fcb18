#pragma once

#include "services/options/OptionsWindow.h"

namespace quelora {

class Slider;

/// The switches and volumes of all sound, of the effects and of the music.
class SoundOptionsUIWindow : public SingleWindow<SoundOptionsUIWindow, OptionsWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/SoundOptionsWindowMobile";

    void Open() override;
    void DefaultButtonPressed();

private:
    using Volume = int OptionsToSave::*;

    void BindVolume(Slider& slider, Volume option);
    /// Lets the player hear the effects, which unlike the music are not playing anyway.
    void PlaySample();

    double _nextSampleTime = 0;
};

}  // namespace quelora
