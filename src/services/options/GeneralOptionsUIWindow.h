#pragma once

#include "platform/text/TextLayout.h"
#include "services/options/OptionsWindow.h"

namespace quelora {

class Dropdown;

/// The first tab of the options: the language and the auto-save switch.
class GeneralOptionsUIWindow : public SingleWindow<GeneralOptionsUIWindow, OptionsWindow> {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/GeneralOptionsWindowMobile";

    /// For the name of the chosen language.
    Font RussianFont = Font::Bold, NormalFont = Font::Bold;

    void Describe(Fields& fields) override;
    void Open() override;

    void LanguageChanged(int index);
    void ShowMinimapToggle(bool value);
    void ChangeEnterButton(bool useX);
    /// Asks, and then forgets every find on every story map and local map.
    void DoClearProgress();

private:
    void ListLanguages();
    void SwapFont();

    Ref<Dropdown> _languages;
};

}  // namespace quelora
