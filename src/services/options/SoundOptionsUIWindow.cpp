/*
 * Ties three pairs of a toggle and a volume slider to the stored sound options, and can put them
 * all back to their defaults. Open walks the channel table once; after that the toggles save
 * through the base class, and the sliders through the handler that BindVolume leaves on them. The
 * default button relies on that same handler for the volumes.
 */
#include "services/options/SoundOptionsUIWindow.h"

#include "frame/GameManager.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(SoundOptionsUIWindow);

namespace {

struct Channel {
    const char* TogglePath;
    const char* SliderPath;
    bool OptionsToSave::*Enabled;
    int OptionsToSave::*Volume;
};

// Open selects the toggle of the first entry, so the order matters.
constexpr Channel CHANNELS[] = {
    {"Collector/SoundOptions/EnableSound", "Collector/SoundOptions/MasterVolume/Slider",
     &OptionsToSave::MasterSoundEnabled, &OptionsToSave::MasterSoundVolume},
    {"Collector/SoundOptions/EnableAmbientSound", "Collector/SoundOptions/AmbientVolume/Slider",
     &OptionsToSave::AmbientSoundEnabled, &OptionsToSave::AmbientSoundVolume},
    {"Collector/SoundOptions/EnableMusic", "Collector/SoundOptions/MusicVolume/Slider", &OptionsToSave::MusicEnabled,
     &OptionsToSave::MusicVolume}};
constexpr double SECONDS_BETWEEN_SAMPLES = 0.15;

// Cuts off the fraction, so 49.9 is shown and stored as 49.
int ShowValue(const Slider& slider) {
    const int volume = static_cast<int>(slider.Value());
    slider.Object().Find<Label>("../Value")->Text = std::to_string(volume);
    return volume;
}

}  // namespace

void SoundOptionsUIWindow::Open() {
    OptionsWindow::Open();
    OfferTab("GeneralButton", &OptionsWindow::OpenGeneralOptions);
    HideVideoTab();
    for (const Channel& channel : CHANNELS) {
        Bind(channel.TogglePath, channel.Enabled);
        BindVolume(Child<Slider>(channel.SliderPath), channel.Volume);
    }
    OnClick("Collector/DefaultButton", [this] { DefaultButtonPressed(); });
    Child<Toggle>(CHANNELS[0].TogglePath).Select();
}

void SoundOptionsUIWindow::BindVolume(Slider& slider, Volume option) {
    slider.SetValueSilently(static_cast<float>(OptionsSaveLoad::Options.*option));
    ShowValue(slider);
    slider.OnValueChanged.Subscribe(this, [this, option, moved = Ref<Slider>(slider)](float) {
        // Moving from 40.2 to 40.7 gives 40 both times, and nothing is saved.
        const int volume = ShowValue(*moved);
        // A drag reports every pixel, and each save goes to the disk.
        if (std::exchange(OptionsSaveLoad::Options.*option, volume) == volume) return;
        OptionsSaveLoad::SaveOptions();
        if (option != &OptionsToSave::MusicVolume) PlaySample();
    });
}

void SoundOptionsUIWindow::PlaySample() {
    // A sample that comes too early is dropped, not put off: after one at 2.00 the next can sound
    // at 2.15.
    if (Time::Now() < _nextSampleTime) return;
    _nextSampleTime = Time::Now() + SECONDS_BETWEEN_SAMPLES;
    GameManager::PlayButtonClickSound();
}

void SoundOptionsUIWindow::DefaultButtonPressed() {
    const OptionsToSave defaults;
    for (const Channel& channel : CHANNELS) {
        // Unlike the silent setter this one reports the change, and the handler from BindVolume
        // updates the label and saves.
        Child<Slider>(channel.SliderPath).SetValue(static_cast<float>(defaults.*channel.Volume));
        // Silent, so that a reset does not add a click for each toggle; the value must therefore
        // be stored by hand.
        Child<Toggle>(channel.TogglePath).SetOnSilently(defaults.*channel.Enabled);
        Store(channel.Enabled, defaults.*channel.Enabled);
    }
}

}  // namespace quelora
