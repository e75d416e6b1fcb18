/*
 * Fills the general options tab from its template each time it opens: the language list, the
 * auto-save switch and the button for clearing progress. A choice in the language list reaches two
 * subscribers, one that stores it and one that adjusts the caption's font. Settings are changed in
 * OptionsSaveLoad::Options and then saved at once.
 */
#include "services/options/GeneralOptionsUIWindow.h"

#include "frame/GameManager.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/scene/Fields.h"
#include "platform/text/Localization.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(GeneralOptionsUIWindow);

namespace {

// Controls are found by their path in the template, so moving or renaming a row there needs the
// same change here.
std::string Row(const char* path) {
    return std::string("Collector/General/Scroll View/Viewport/Content/") + path;
}

void ClearAllProgress() {
    // The last played maps are kept in the options and not with the progress, so they are cleared
    // and saved on their own.
    ObjectivesSaveLoad::ClearLocalProgress(nullptr, [] {
        OptionsSaveLoad::Options.LastPlayedInLevelData.clear();
        OptionsSaveLoad::SaveOptions();
    });
}

}  // namespace

void GeneralOptionsUIWindow::Describe(Fields& fields) {
    fields("RussianFont", RussianFont)("NormalFont", NormalFont);
}

void GeneralOptionsUIWindow::Open() {
    OptionsWindow::Open();
    OfferTab("SoundButton", &OptionsWindow::OpenSoundOptions);
    HideVideoTab();
    ListLanguages();

    // These two are for other platforms.
    const Ref<Button> keybindings = OnClick(Row("Keybinds"), [this] { OpenKeybindingOptions(); });
    keybindings->Object().SetActive(false);
    OnClick(Row("Settings/ClearAllProgress"), [this] { DoClearProgress(); })->Object().SetActive(false);

    // ListLanguages must have run by now, since it sets the dropdown that the upward link points
    // to.
    NavigationLinks& links = Bind(Row("Settings/EnableAutoSave"), &OptionsToSave::EnableAutoSave)->Navigation;
    links.Mode = NavigationMode::Explicit;
    links.Up = _languages;
    links.Down = keybindings;
}

void GeneralOptionsUIWindow::ListLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Localization::Languages()) names.push_back(language.Name);
    _languages = Child<Dropdown>(Row("Languages/LanguagesDropDown"));
    _languages->SetOptions(std::move(names));
    // Set silently, so that showing the current language does not count as a choice and save the
    // options. No event fires, which is why SwapFont is called by hand at the end.
    _languages->SetValueSilently(Localization::CurrentIndex());
    _languages->OnValueChanged.Subscribe(this, &GeneralOptionsUIWindow::LanguageChanged);
    _languages->OnValueChanged.Subscribe(this, [this](int) { SwapFont(); });
    _languages->Select();
    SwapFont();
}

// No language is disabled, so an entry's place in the list is its place among all the languages.
void GeneralOptionsUIWindow::LanguageChanged(int index) {
    OptionsSaveLoad::Options.Language = index;
    OptionsSaveLoad::SaveOptions();
}

void GeneralOptionsUIWindow::SwapFont() {
    // Goes by the text that the caption shows, not by the index, so the order of the languages
    // does not matter. The caption must already hold the new name when this runs.
    Label& caption = *_languages->Caption;
    caption.Font = caption.Text.find("русский") != std::string::npos ? RussianFont : NormalFont;
}

void GeneralOptionsUIWindow::ShowMinimapToggle(bool value) {
    Store(&OptionsToSave::ShowMinimap, value);
}

void GeneralOptionsUIWindow::ChangeEnterButton(bool /*useX*/) {
    OptionsSaveLoad::SaveOptions();
}

void GeneralOptionsUIWindow::DoClearProgress() {
    // Only hands the clearing over to the confirmation window, so nothing is lost by opening the
    // question.
    GameManager::CreateConfirmationWindow(ClearAllProgress, nullptr, "CLEAR_ALL_LOCAL_PROGRESS",
                                          "CLEAR_PROGRESS_TITLE");
}

}  // namespace quelora
