/*
 * Visits the game's windows, stories, dialogs, loading screens and editor, with one language and
 * screen size per run, and checks that the labels met there can be read. The visits end in
 * ReadLabels, which remembers the texts seen and reports a label with missing characters, cut text
 * or a place off the screen. Reading the stories also collects the map names that later steps
 * show, so it has to come first. In English the remembered texts are then held against the list of
 * terms, to find those that appeared nowhere.
 */
#include <set>

#include "editor/tooltip/TooltipBox.h"
#include "finding/bar/ObjectiveUI.h"
#include "finding/selection/StoryButton.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "frame/widgets/ButtonHighlight.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "journeys/DialogTexts.h"
#include "journeys/SharingJourney.h"
#include "maps/LevelData.h"
#include "maps/OptionsSaveLoad.h"
#include "maps/records/HintTerm.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/text/BadWordFilter.h"
#include "platform/text/Localization.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"

namespace quelora {
namespace {

constexpr int ENGLISH = 0;

struct Reader {
    int Language;
    Resolution Size;
};

/// Every language on the smallest canvas, and English on a tall, a dense and a wide one too.
std::vector<Reader> Readers() {
    // With N languages this makes N + 3 readers. English at 1280 x 720 comes from the loop, so no
    // reader occurs twice.
    std::vector<Reader> readers{{ENGLISH, {1024, 768}}, {ENGLISH, {1920, 1080}}, {ENGLISH, {2340, 1080}}};
    for (int i = 0; i < std::ssize(Localization::Languages()); ++i) readers.push_back({i, {1280, 720}});
    return readers;
}

/// Such as "zh_TW_1280".
std::string NameOf(const Reader& reader) {
    std::string code = Localization::Languages().at(reader.Language).Code;
    // GoogleTest takes letters, digits and underscores in a parameter's name, so the hyphen has to
    // go. Language and width together must stay unique, since two tests may not share a name.
    std::ranges::replace(code, '-', '_');
    return fmt::format("{}_{}", code, reader.Size.Width);
}

// GoogleTest finds this through the argument's namespace, and PrintToStringParamName names the
// test by what it writes.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << NameOf(reader);
}

std::string KeyOf(const std::string& term) {
    // InGame/CREATING_ACCOUNT becomes CREATING_ACCOUNT. Without a slash, find gives npos, adding 1
    // wraps to 0, and the whole term is returned.
    return term.substr(term.find('/') + 1);
}

/// The terms that pass the test, the one with the longest text last.
std::vector<std::string> Terms(const std::function<bool(const std::string&)>& isWanted) {
    std::vector<std::string> terms;
    for (const auto& [term, text] : Resources::LoadData("Languages/en")["Terms"].Members()) {
        if (isWanted(term)) terms.push_back(term);
    }
    // Counts the bytes of the text in the current language, so the order can differ between
    // languages. With the longest last, it is the one left on screen when a loop ends and Look
    // takes its picture.
    std::ranges::stable_sort(terms, {}, [](const std::string& term) { return Localization::Translate(term).size(); });
    return terms;
}

bool IsHint(const std::string& term) {
    // Builds the full term anew from the bare key, and a term that comes out the same is a hint.
    return HintTerm(KeyOf(term)) == term;
}

bool IsObjectName(const std::string& term) {
    return term.starts_with("Items_");
}

bool IsLoadingText(const std::string& term) {
    return term.starts_with("InGame/LOADING_") || term == "InGame/CREATING_ACCOUNT";
}

bool IsWindow(const Template& candidate) {
    // Plain data stands among the templates.
    if (!Resources::LoadData(candidate.Path())["name"]) return false;
    return candidate.Path().starts_with("UI/UIWindows/") || candidate.Root()->GetComponent<UIView>();
}

/// Puts every text of one language where a player would see it. Windows, stories, names and hints are taken from the
/// assets, so a new one is covered as it arrives.
class EveryWindowJourney : public SharingJourney, public testing::WithParamInterface<Reader> {
protected:
    void SetUp() override {
        StartSignedIn("Robin", {.Size = GetParam().Size});
        OptionsSaveLoad::Options.Language = GetParam().Language;
        OptionsSaveLoad::SaveOptions();
    }

    void ReadMenusAndStories() {
        Look("main-menu");
        Click("OptionsButton");
        Click("LanguagesDropDown");
        Look("languages");
        Key("Escape");
        Click("BackButton");
        Click("StartGameButton");
        Look("stories");
        // The buttons are looked up again on each pass, as opening a story and coming back may
        // replace them. The story is loaded before the click for the same reason.
        for (std::size_t i = 0; i < Scene::FindAll<StoryButton>().size(); ++i) {
            const StoryButton& button = *Scene::FindAll<StoryButton>()[i];
            const auto story = LevelData::Load(button.Story);
            for (const auto& map : story->LevelCollection) _mapNames.push_back(Term(map.TranslationKey));
            Click(button.Object());
            Look("story-" + story->Name);
            ReadHiddenLabels(Find("Panel/Title").Parent());
            Click("BackButton");
        }
        Click("BackButton");
    }

    void ReadOnlineWindows() {
        GoOnline();
        OpenBrowser();
        // No maps have been prepared for these filters, so they show their empty state; the six
        // maps come after them.
        for (const std::string filter : {"FavoriteMapsButton", "DownloadedMapsButton", "AllMapsButton"}) {
            Choose(filter);
            Look("browser-empty-" + filter);
        }
        AnswerWith(Scripts::CollectAllOnlineMaps, {PageOf(ManyMaps(6))});
        Choose("PlayedLevelsButton");
        auto& orders = *Find("OrderByDropdown").GetComponent<Dropdown>();
        for (int i = 0; i < std::ssize(orders.Options()); ++i) {
            orders.SetValueSilently(i);
            ReadLabels();
        }
        Click("OrderByDropdown");
        Look("browser");
        Key("Escape");
        GameManager::CloseAllWindows();
    }

    void ReadTemplates() {
        auto windows = Template::AllIn("UI");
        std::erase_if(windows, std::not_fn(IsWindow));
        // Guards against a filter that lets nothing through, with which the loop would pass
        // without opening a window.
        ASSERT_THAT(windows, testing::Contains(Template(MainMenuUIWindow::WindowLocation)));
        for (const Template& window : windows) {
            // A root without a rectangle stands alone, while one that has a rectangle is put into
            // the safe area of the shared canvas.
            const bool hasOwnCanvas = !window.Root()->GetRect();
            const Ref<SceneObject> opened = window.Instantiate(hasOwnCanvas ? nullptr : Scene::Find("Canvas/SafeArea"));
            Frames(2);
            // A list that was not opened the usual way is never handed its maps.
            LoadingScreenUIWindow::CloseIfOpen();
            if (IsOpen("KeyRemappingScreen")) Click(*FindAll("Keys").front()->Children().back());
            Look("template-" + window.Root()->Name);
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << window.Path();
            // Comes after the picture, because it switches on parts that belong to different
            // states. The window may have closed itself by now, so opened can be empty here and
            // below.
            ReadHiddenLabels(opened.Get());
            if (opened) opened->Destroy();
            GameManager::CloseAllWindows();
            GameManager::DismissDialogs(Time::Frame() + 1);
            Frames(1);
        }
    }

    void ReadDialogs() {
        for (const auto& [title, text, answers] : EveryDialog()) {
            // The number of answers decides the kind of window, so a yes-or-no entry takes the
            // middle branch. An empty title doubles as the flag for the trophy.
            if (answers.empty()) {
                GameManager::CreateErrorWindow({}, text, title, title.empty());
            } else if (answers.size() == 2) {
                GameManager::CreateConfirmationWindow({}, {}, text, title, title.empty(), answers[0], answers[1]);
            } else {
                GameManager::CreateConfirmationWindow({}, {}, {}, text, title, title.empty(), answers[0], answers[1],
                                                      answers[2]);
            }
            Look("dialog-" + text);
            GameManager::DismissDialogs(Time::Frame() + 1);
        }
        GameManager::CreateInputWindow({}, {}, "", "CHANGE_OBJECT_TOOLTIP");
        Look("dialog-hint");
        GameManager::DismissDialogs(Time::Frame() + 1);
    }

    void ReadLoadingScreens() {
        const auto read = [this](const std::string& text) {
            LoadingScreenUIWindow::OpenWindow(text, false);
            Frames(1);
            ReadLabels();
        };
        for (const std::string& term : Terms(IsLoadingText)) read(Localization::Translate(term));
        // Relies on the names gathered by ReadMenusAndStories; without them this loop would
        // silently read nothing.
        for (const std::string& name : _mapNames) read(Term("LOADING_TEXT") + " " + name);
        Look("loading");
        LoadingScreenUIWindow::CloseIfOpen();
    }

    void ReadMapNamesAndHints() {
        MainMenuUIWindow::OpenWindow();
        for (const char* button : {"StartGameButton", "MainStory", "PlayButton"}) Click(button);
        WaitUntilLoaded();
        for (const std::string& name : _mapNames) {
            // Swaps the name in one open map, which tries the names in place without loading the
            // maps they belong to.
            MapNameDisplay::ActiveUIWindow->MapName->Text = name;
            ReadLabels();
        }
        ObjectiveUI::ActiveUIWindow->ShowTooltip(Term("NO_HINT_AVAILABLE"), {}, false);
        ReadLabels();
        for (const std::string& term : Terms(IsHint)) {
            // The last argument tells a key from finished text: the call above passes a translated
            // sentence with false, this one a bare key with true.
            ObjectiveUI::ActiveUIWindow->ShowTooltip(KeyOf(term), {}, true);
            ReadLabels();
        }
        Look("longest-hint");
    }

    void ReadSplash() {
        StartWithoutWaiting({.Size = GetParam().Size});
        Seconds(1);
        Look("splash");
        // Lets the start finish, so that ReadEditor does not begin on a game that is still
        // loading.
        WaitUntilLoaded();
    }

    void ReadEditor() {
        const SaveInfo map{.ObjectsSavingList = {{CRATE, {{.ObjectName = "1", .DepthLayer = STANDING_LAYER}}}}};
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(map));
        Load("Village");
        // These tools name what they would do next, and a menu's button has no tooltip while the menu is open.
        for (const char* tool : {"GridButton", "HideObjectives", "SaveLoadButton", "TimeSelectionButton"}) {
            ReadTooltips();
            Click(tool);
            Seconds(1);
            Look(fmt::format("editor-{}", tool));
        }
        // The loop left the period menu open, and this second click closes it before the prop is
        // tapped.
        Click("TimeSelectionButton");
        Seconds(1);

        // A plain prop has the narrowest bar.
        Tap(Placed(0));
        ReadTooltips();
        for (const std::string& term : Terms(IsObjectName)) {
            // Tries the name in two places, the bar of the selected prop and the tooltip of a
            // catalogue entry, without placing the object it belongs to.
            Find("ItemNameText").GetComponent<Localize>()->SetTerm(term);
            TooltipBox::PointerEnter(*Find("TopContent").Children().front(), Localization::Translate(term), true, false,
                                     "", false);
            ReadLabels();
        }
        Look("longest-object-name");
    }

    /// A term that is left is either unused, or shown somewhere that this journey has to visit too.
    std::vector<std::string> TermsNotRead() const {
        // Compares by text and not by term, so two terms with the same wording are both struck off
        // once either is seen.
        return Terms([this](const std::string& term) { return !_read.contains(Localization::Translate(term)); });
    }

private:
    void ReadTooltips() {
        for (ButtonHighlight* control :
             Find("LevelBuilderUI").GetComponentsInChildren<ButtonHighlight>(Include::Inactive)) {
            // Shows the control's tooltip, which has to be read before OnDeselect takes it away
            // again.
            control->OnSelect();
            ReadLabels();
            control->OnDeselect();
        }
    }

    /// Those that wait for another state of their window.
    void ReadHiddenLabels(SceneObject* window) {
        if (!window) return;
        for (const Localize* label : window->GetComponentsInChildren<Localize>(Include::Inactive)) {
            // A label shows when its whole chain of parents is active, so they are switched on up
            // to the root. Nothing here switches them back.
            for (SceneObject* node = &label->Object(); node; node = node->Parent()) node->SetActive(true);
        }
        ReadLabels();
    }

    void Look(const std::string& name) {
        Seconds(0.4);
        ReadLabels();
        Shot(NameOf(GetParam()) + "-" + name);
    }

    void ReadLabels() {
        // Callers often change a text and read it in the same frame, so the layout has to be
        // brought up to date before labels are measured.
        Canvas::LayoutAll();
        for (const quelora::Label* label : Scene::FindAll<quelora::Label>()) {
            if (label->Text.empty()) continue;
            _read.insert(label->Text);
            const std::string fault = FaultOf(*label);
            // Reports a fault once for each place and text, however often the label is met. A
            // label without a fault never reaches insert, and ADD_FAILURE lets the reading go on.
            if (fault.empty() || !_reported.insert(label->Object().Path() + label->Text).second) continue;
            ADD_FAILURE() << fmt::format("\"{}\" {}, in {}", label->Text, fault, label->Object().Path());
        }
    }

    static std::string FaultOf(const quelora::Label& label) {
        const TextLayout& text = label.Shaped();
        const Vec2 box = text.Request().Box;
        if (text.HasMissingGlyphs()) return "has a character that no font has";
        if (text.IsCut()) return fmt::format("does not fit {:.0f} x {:.0f} at size {}", box.x, box.y, text.FontSize());
        const Rect screen = Area(*Scene::Find("Canvas"));
        const bool scrolls = label.Object().GetComponentInParent<ScrollView>();
        // An empty result means no fault. The union stays equal to the screen when the label lies
        // within it, and a label in a ScrollView may reach beyond, because it can be scrolled into
        // view.
        return scrolls || screen.Union(Area(label.Object())) == screen ? "" : "reaches off the screen";
    }

    std::vector<std::string> _mapNames;
    std::set<std::string> _read, _reported;
};

TEST_P(EveryWindowJourney, OpensWithAllItsPartsAndEveryTextCanBeRead) {
    ReadMenusAndStories();
    ReadOnlineWindows();
    ReadTemplates();
    ReadDialogs();
    ReadLoadingScreens();
    ReadMapNamesAndHints();
    ReadSplash();
    ReadEditor();
    if (GetParam().Language == ENGLISH) {
        EXPECT_THAT(TermsNotRead(), testing::IsEmpty());
    }
    EXPECT_THAT(Warnings(), testing::Not(testing::Contains(testing::StartsWith("Missing term"))));
}

TEST_P(EveryWindowJourney, NoNameOrHintOfTheGameTripsTheBadWordFilter) {
    const auto isRude = [](const std::string& term) {
        const bool isNameOrHint = IsObjectName(term) || IsHint(term) || term.starts_with("InGame/MAP_");
        return isNameOrHint && BadWordFilter::Instance().Contains(Localization::Translate(term));
    };
    // The filter is tried on the text in the reader's language, so a name that passes in English
    // can still fail in another one.
    for (const std::string& term : Terms(isRude)) {
        ADD_FAILURE() << term << " holds " << BadWordFilter::Instance().List(Localization::Translate(term)).front();
    }
}

// Readers() runs while the tests are registered, before a SetUp, so Localization::Languages() has
// to work without a started game.
INSTANTIATE_TEST_SUITE_P(Languages, EveryWindowJourney, testing::ValuesIn(Readers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quelora
