/*
 * Drives the options windows through their buttons and keys and checks that a choice takes effect
 * at once and is still there after the game is started again. The tests share a pattern: change
 * settings in one run, start the game anew, then read them from labels, checkmarks or the live
 * Options. Where no button leads to a window, the test calls the window's own methods. The
 * language test first builds an asset folder of its own, which its second start uses again.
 */
#include <filesystem>

#include "frame/menus/MainMenuUIWindow.h"
#include "journeys/MapJourney.h"
#include "maps/LevelData.h"
#include "maps/ObjectivesSaveLoad.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/audio/Mixer.h"
#include "platform/input/InputPlayer.h"
#include "platform/storage/Resources.h"
#include "platform/text/Localization.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/Slider.h"
#include "services/options/GeneralOptionsUIWindow.h"
#include "services/options/KeybindingOptionsUIWindow.h"
#include "services/options/VideoOptionsUIWindow.h"

namespace quelora {
namespace {

using testing::IsEmpty;

class OptionsJourney : public MapJourney {
protected:
    /// With a second language of the test's own, which has a word for the options and a name for every map.
    void StartBilingual() {
        // The running game is stopped before its resource folder is exchanged, and Start then
        // brings it up on the new one.
        Stop();
        // A second call in the same test finds the folder filled and skips this, as it must:
        // create_symlink throws when the link is already there.
        if (!Files::Exists(_assets / "Languages.json")) {
            for (const auto& entry : std::filesystem::directory_iterator(Resources::Folder())) {
                const std::string name = entry.path().filename();
                // Whatever begins with "Languages" is not linked but written below as files of the
                // test's own. Through a linked folder, Put would write into the real resources.
                if (!name.starts_with("Languages")) std::filesystem::create_symlink(entry.path(), _assets / name);
            }
            Put(_assets / "Languages/en.json", *Resources::LoadText("Languages/en", ".json"));
            Put(_assets / "Languages.json", R"([{"Code": "en", "Name": "English"}, {"Code": "la", "Name": "Latina"}])");
            // The key to translate is read from the first entry of the level data.
            const std::string map = LevelData::Load("LevelData")->LevelCollection.front().TranslationKey;
            Put(_assets / "Languages/la.json",
                R"({"Terms": {"InGame/MENU_OPTIONS": "Optiones", "InGame/)" + map + R"(": "Locus"}})");
        }
        Resources::SetFolder(_assets.Path());
        Start();
    }

    void ChooseEntry(std::string_view list, int index) {
        // The first click opens the list. Its entries are named from zero, so index 1 is
        // "Option1", the second entry.
        Click(list);
        Click("Option" + std::to_string(index));
    }

    std::vector<std::string> Volumes() const {
        return {Label("MasterVolume/Value"), Label("AmbientVolume/Value"), Label("MusicVolume/Value")};
    }

    // A reference and not a copy, so what is read after a restart is what the game then holds.
    static inline OptionsToSave& Options = OptionsSaveLoad::Options;

private:
    // Belongs to the fixture, so it outlasts a Stop and Start within one test, while GoogleTest's
    // fresh fixture gives the next test a folder of its own.
    TemporaryFolder _assets;
};

TEST_F(OptionsJourney, ALanguageShowsAtOnceEvenOverAMapAndIsKept) {
    StartBilingual();
    for (const char* button : {"StartGameButton", "MainStory", "PlayButton"}) Click(button);
    WaitUntilLoaded();
    Key("Escape");
    Click("OptionsButton");
    for (const char* hidden : {"VideoButton", "Keybinds", "ClearAllProgress"}) EXPECT_FALSE(IsShown(hidden));
    // Entry 1 is the "la" of Languages.json, after "en" at 0.
    ChooseEntry("LanguagesDropDown", 1);
    EXPECT_EQ(Label("Collector/Title"), "Optiones");
    // This click clears the box, as the missing checkmark after the second start shows.
    Click("EnableAutoSave");
    Click("BackButton");
    Click("ContinueButton");
    // The map was loaded before the language changed, so its name has to be put anew without
    // loading it again.
    EXPECT_EQ(Label("MapName/MapName"), "Locus");

    StartBilingual();
    EXPECT_EQ(Label("OptionsButton"), "Optiones");
    Click("OptionsButton");
    EXPECT_EQ(Label("LanguagesDropDown"), "Latina");
    EXPECT_FALSE(IsShown("EnableAutoSave/Box/Checkmark"));
    Key("Escape");
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(OptionsJourney, VolumesAreHeardAtOnceAndKeptUntilTheDefaultsAreAskedFor) {
    using testing::ElementsAre;
    Start();
    Click("OptionsButton");
    Click("SoundButton");
    EXPECT_THAT(Volumes(), ElementsAre("50", "50", "35"));

    std::vector<float> heard;
    const Referable ear;
    Mixer::Played().Subscribe(&ear, [&](const AudioClip&, Mixer::Level level) { heard.push_back(level.Volume); });
    Find("AmbientVolume/Slider").GetComponent<Slider>()->SetValue(72.6f);
    // Master 50% times ambient 72% gives 0.36. The slider's 72.6 counts as 72: with the fraction
    // it would be 0.363, which FloatEq refuses. ElementsAre also demands that exactly one clip was
    // played.
    EXPECT_THAT(heard, ElementsAre(testing::FloatEq(0.36f)));
    // The corner of the screen lies beyond the end of the slider, so the music volume stops at 0.
    Drag(Area(Find("MusicVolume/Slider/HandleArea/Handle")).Center(), {0, 0});
    Click("EnableSound");

    Restart();
    Click("OptionsButton");
    Click("SoundButton");
    EXPECT_THAT(Volumes(), ElementsAre("50", "72", "0"));
    EXPECT_FALSE(IsShown("EnableSound/Box/Checkmark"));
    Click("DefaultButton");
    EXPECT_THAT(Volumes(), ElementsAre("50", "50", "35"));
    EXPECT_TRUE(IsShown("EnableSound/Box/Checkmark"));
    Restart();
    // Compared with freshly constructed options, so the test need not know the number. It shows
    // that the defaults are kept over a restart too.
    EXPECT_EQ(Options.EffectiveMusicVolume(), OptionsToSave().EffectiveMusicVolume());
}

TEST_F(OptionsJourney, TheWindowsThatNoButtonOpensWorkToo) {
    Start();
    ObjectivesSaveLoad::SaveCompletedObjective("1", "Village");
    Click("OptionsButton");
    GeneralOptionsUIWindow::ActiveUIWindow->DoClearProgress();
    Seconds(0.3);
    Click("Yes_Btn");
    EXPECT_THAT(ObjectivesSaveLoad::CollectCompletedObjectives("Village"), IsEmpty());

    GeneralOptionsUIWindow::ActiveUIWindow->OpenKeybindingOptions();
    WaitFor("XboxPage");
    Key("Escape");
    GeneralOptionsUIWindow::ActiveUIWindow->OpenVideoOptions();
    // Each click flips its setting, so the values expected after the restart (off, on, off) are
    // the opposites of those at the start.
    for (const char* toggle : {"FullScreen/Box", "VSync", "RunInBackground"}) Click(toggle);
    // Overwritten first, so that the check at the end cannot pass on a width that was already
    // right.
    Options.ResolutionWidth = 1;
    const int last = std::ssize(Screen::Resolutions()) - 1;
    // Raising the event stands for picking the last entry, the one that Resolutions().back() gives
    // after the restart.
    Find("ResolutionDropdown").GetComponent<Dropdown>()->OnValueChanged.Raise(last);
    Click("SoundButton");
    EXPECT_FALSE(IsOpen("VideoOptionsUIWindow"));

    Restart();
    EXPECT_TRUE(!Options.FullScreenMode && Options.VSync && !Options.RunInBackground);
    EXPECT_EQ(Options.ResolutionWidth, Screen::Resolutions().back().Width);
}

TEST_F(OptionsJourney, AKeyIsReboundToTheNextOnePressedAndKept) {
    // Goes straight to the key bindings. The later calls start the game again, so they show what
    // was kept and not what an open window still holds.
    const auto open = [this] {
        Start();
        MainMenuUIWindow::CloseIfOpen();
        KeybindingOptionsUIWindow::OpenWindow();
    };
    open();
    // Slot, key pressed, label expected. Escape is the exception: it ends the listening without
    // being bound, and Flip shows "F". A lone modifier such as LeftAlt and a combination such as
    // Ctrl+U are both taken.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"Undo/Keys/Key0", "Ctrl+U", "Ctrl+U"},
                                                                       {"Flip/Keys/Key0", "Escape", "F"},
                                                                       {"MultiSelect/Keys/Key1", "LeftAlt", "LeftAlt"},
                                                                       {"Copy/Keys/Key0", "Enter", "Enter"},
                                                                       {"OpenMenu/Keys/Key0", "Q", "Q"}};
    for (const auto& [slot, pressed, shown] : cases) {
        Click(slot);
        EXPECT_EQ(Label(slot), Term("KEYS_LISTENING"));
        Key(pressed);
        EXPECT_EQ(Label(slot), shown);
    }
    open();
    WaitFor("Undo");
    EXPECT_EQ(Label("Undo/Keys/Key0"), "Ctrl+U");
    // Q was bound to OpenMenu above and now leads from this window back to the general options, so
    // the kept binding is obeyed and not just shown.
    Key("Q");
    EXPECT_TRUE(IsOpen("GeneralOptionsUIWindow"));
    EXPECT_FALSE(IsOpen("KeybindingOptionsUIWindow"));

    open();
    Click("DefaultButton");
    EXPECT_EQ(Label("Undo/Keys/Key0"), "Ctrl+Z");
}

}  // namespace

}  // namespace quelora
