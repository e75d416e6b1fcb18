/*
 * Drives the game's dialogs by pointer and keyboard and checks which answer comes back and what
 * stays open. Callbacks made by Note append to one list, Ask opens a dialog with the wanted number
 * of buttons, and TakeAnswers empties the list, so a test compares just what came since the last
 * look. A test has to call Start before it opens a dialog.
 */
#include "frame/GameManager.h"
#include "frame/menus/MainMenuUIWindow.h"
#include "journeys/Journey.h"
#include "support/UnreadableLabels.h"

namespace quelora {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogJourney : public Journey {
protected:
    Action Note(const std::string& answer) {
        return [this, answer] { _answers.push_back(answer); };
    }

    // Picks the dialog by its number of buttons, and four falls to the default branch: Ask(4)
    // offers No, OK, Yes and Like. The wait at the end gives the dialog time to open before a test
    // clicks or presses a key.
    void Ask(int buttons) {
        const std::string text = "UNSAVED_CHANGES_LOST_TEXT";
        const std::string title = "UNSAVED_CHANGES_LOST_TITLE";
        switch (buttons) {
            case 1: GameManager::CreateErrorWindow(Note("OK"), text, title); break;
            case 2: GameManager::CreateConfirmationWindow(Note("Yes"), Note("No"), text, title); break;
            case 3:
                GameManager::CreateConfirmationWindow(Note("No"), Note("OK"), Note("Yes"), text, title, true);
                break;
            default:
                GameManager::CreateConfirmationWindowWithLikeOption(Note("No"), Note("OK"), Note("Yes"), Note("Like"),
                                                                    text, title);
        }
        Seconds(0.5);
    }

    // Leaves the list empty, so an answer given twice shows up as two elements and cannot hide
    // behind an earlier case.
    std::vector<std::string> TakeAnswers() { return std::exchange(_answers, {}); }

private:
    std::vector<std::string> _answers;
};

TEST_F(DialogJourney, EveryButtonGivesItsAnswerAndCloses) {
    Start();
    // Like is left out of the four-button cases, because it does not close the dialog, which the
    // loop expects of each answer.
    const std::pair<int, std::string> cases[] = {{1, "OK"},  {2, "Yes"}, {2, "No"}, {3, "No"}, {3, "OK"},
                                                 {3, "Yes"}, {4, "No"},  {4, "OK"}, {4, "Yes"}};
    for (const auto& [buttons, answer] : cases) {
        Ask(buttons);
        Shot("dialog-" + std::to_string(buttons));
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
        Click(answer + "_Btn");
        EXPECT_THAT(TakeAnswers(), ElementsAre(answer)) << buttons;
        EXPECT_FALSE(IsShown("ConfirmationWindow"));
    }
}

TEST_F(DialogJourney, EnterTakesTheDefaultAndArrowsTheOthers) {
    Start();
    struct Case {
        int Buttons;
        std::vector<std::string> Keys;
        std::string Answer;
    };
    // With two buttons Yes is the default, and the second Left must not wrap round from No to Yes.
    // With three the default is OK, and one Right reaches Yes.
    const Case cases[] = {{1, {"Escape", "Left", "Up"}, "OK"},
                          {2, {}, "Yes"},
                          {2, {"Left", "Left"}, "No"},
                          {3, {}, "OK"},
                          {3, {"Right"}, "Yes"},
                          {4, {"Left"}, "No"}};
    for (const auto& [buttons, keys, answer] : cases) {
        Ask(buttons);
        for (const std::string& key : keys) Key(key);
        Key("Enter");
        EXPECT_THAT(TakeAnswers(), ElementsAre(answer)) << buttons;
    }
}

TEST_F(DialogJourney, LikingAndClickingBesideItLeaveItOpen) {
    Start();
    Ask(4);
    Click("FavoriteMapButton");
    // Aims at a button of the menu behind the dialog. The main menu still being open afterwards
    // shows that the tap did not get through.
    Tap(Find("StartGameButton"));
    EXPECT_THAT(TakeAnswers(), ElementsAre("Like"));
    EXPECT_TRUE(IsShown("ConfirmationWindow"));
    EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
}

TEST_F(DialogJourney, AWindowRemovesDialogsButNotAnErrorThatCameWithIt) {
    Start();
    Ask(1);
    Ask(2);
    MainMenuUIWindow::OpenWindow();
    Frames(2);
    EXPECT_FALSE(GameManager::IsDialogOpen());

    // No frame passes between this error and the window, unlike after Ask, which waits half a
    // second. That is what lets the error outlive the window's opening.
    GameManager::CreateErrorWindow(Note("OK"), "UNABLE_TO_CONNECT_TEXT", "UNABLE_TO_CONNECT_TITLE");
    MainMenuUIWindow::OpenWindow();
    Seconds(0.5);
    Tap(Find("StartGameButton"));
    EXPECT_TRUE(IsOpen("MainMenuUIWindow")) << "the window lies above the error";
    Click("OK_Btn");
    EXPECT_THAT(TakeAnswers(), ElementsAre("OK"));
}

TEST_F(DialogJourney, TypedTextIsFollowedAndEnterConfirmsIt) {
    Start();
    std::string typed;
    // The first callback writes into a local variable, so the window has to close before the test
    // returns, which Enter sees to.
    GameManager::CreateInputWindow([&](const std::string& text) { typed = text; }, Note("OK"), "", "MENU_EDITOR");
    Seconds(0.5);
    Type("The goat, коза, ヤギ");
    Shot("dialog-input");
    Key("Enter");
    EXPECT_EQ(typed, "The goat, коза, ヤギ");
    EXPECT_THAT(TakeAnswers(), ElementsAre("OK"));
    EXPECT_FALSE(IsShown("InputWindow"));
}

TEST_F(DialogJourney, ALongMessageInManyScriptsStaysOnEveryScreen) {
    std::string message;
    for (int i = 0; i < 4; ++i)
        message +=
            "Пекарь насчитал двенадцать. パン屋は十二個あったと言う。제빵사는 열두 개를 세었대요. 面包师数了十二个。";
    for (const Resolution size : {Resolution{1280, 720}, {1024, 768}, {2340, 1080}}) {
        Start({.Size = size});
        GameManager::CreateErrorWindow(nullptr, message, "UNABLE_TO_CONNECT_TITLE", false, false);
        Seconds(0.5);
        Shot("dialog-long-" + std::to_string(size.Width));
        const Rect screen{Vec2(0), Vec2(size.Width, size.Height)};
        const Rect sheet = Area(Find("ConfirmationWindow"));
        // A rectangle lies within another when their union is still that other one. The title is
        // measured apart from the sheet, so it may stick out of the sheet but not off the screen.
        EXPECT_EQ(screen.Union(sheet).Union(Area(Find("TitleImage/Title"))), screen);
        EXPECT_EQ(sheet.Union(Area(Find("ConfirmationText"))), sheet);
        EXPECT_THAT(UnreadableLabels(), IsEmpty());
    }
}

}  // namespace

}  // namespace quelora
