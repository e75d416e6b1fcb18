#include "frame/GameManager.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "journeys/Journey.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "platform/text/Localization.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

using testing::IsEmpty;

/// Opens whatever templates there are, in whatever languages there are, so a new one is covered as it arrives.
class EveryWindowJourney : public Journey, public testing::WithParamInterface<Resolution> {
protected:
    static bool IsWindow(const Template& candidate) {
        // Plain data stands among the templates.
        if (!Resources::LoadData(candidate.Path())["name"]) return false;
        return candidate.Path().starts_with("UI/UIWindows/") || candidate.Root()->GetComponent<UIView>();
    }

    static std::vector<Template> Windows() {
        auto all = Template::AllIn("UI");
        std::erase_if(all, std::not_fn(IsWindow));
        return all;
    }

    void Read(const Template& window, int language) {
        OptionsSaveLoad::Options.Language = language;
        OptionsSaveLoad::SetLoadedOptions();
        SCOPED_TRACE(window.Path() + " in " + Localization::CurrentCode());
        const bool hasOwnCanvas = !window.Root()->GetRect();
        const Ref<SceneObject> opened = window.Instantiate(hasOwnCanvas ? nullptr : Scene::Find("Canvas/SafeArea"));
        Seconds(0.3);
        if (language == 0) Shot(fmt::format("{}-{}", window.Root()->Name, GetParam().Width));
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
        EXPECT_THAT(TakeErrors(), IsEmpty());
        if (opened) opened->Destroy();
        Frames(1);
    }
};

TEST_P(EveryWindowJourney, OpensWithAllItsPartsAndCanBeReadInEveryLanguage) {
    Start({.Size = GetParam()});
    const std::vector<Template> windows = Windows();
    ASSERT_THAT(windows, testing::Contains(Template(MainMenuUIWindow::WindowLocation)));
    MainMenuUIWindow::CloseIfOpen();
    for (const Template& window : windows) {
        for (int language = 0; language < std::ssize(Localization::Languages()); ++language) Read(window, language);
        GameManager::CloseAllWindows();
        GameManager::DismissDialogs(Time::Frame() + 1);
    }
    EXPECT_THAT(Warnings(), testing::Not(testing::Contains(testing::StartsWith("Missing term"))));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindowJourney, testing::Values(Resolution{1280, 720}, Resolution{1024, 768}),
                         [](const auto& screen) { return std::to_string(screen.param.Width); });

}  // namespace

}  // namespace quelora
