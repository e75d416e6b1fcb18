/*
 * Walks through the online windows once for each screen size, and at every stop takes a picture
 * and checks that the labels can be read and the window lies within the screen. The lists come
 * from set answers with awkward names and huge numbers, so the layouts are tried at their limits.
 * The stops form one path: windows are seen empty first, then filled, and at the end without a
 * connection.
 */
#include "journeys/SharingJourney.h"
#include "online/DBManager.h"
#include "online/windows/RemoteSaveUIWindow.h"
#include "online/windows/SignInMenu.h"
#include "online/windows/VotingUIWindow.h"
#include "platform/device/Screen.h"
#include "support/UnreadableLabels.h"

namespace quelora {
namespace {

class OnlineLookJourney : public SharingJourney, public testing::WithParamInterface<Resolution> {
protected:
    void Look(const std::string& name, std::string_view window) {
        // Moves the pointer into the corner, so that no entry is pictured as hovered.
        Hover({1, 1});
        Seconds(0.3);
        // The width is part of the name because the same stops are pictured at each screen size.
        Shot(fmt::format("{}-{}", name, GetParam().Width));
        EXPECT_THAT(UnreadableLabels(), testing::IsEmpty()) << name;
        const Rect area = Area(Find(window));
        EXPECT_TRUE(area.Min.x >= 0 && area.Min.y >= 0 && area.Max.x <= static_cast<float>(GetParam().Width) &&
                    area.Max.y <= static_cast<float>(GetParam().Height))
            << name;
    }

    /// What other players may come up with, and then enough to fill a page.
    static std::vector<DownloadedMapInfo> Maps() {
        // Two billion is close to the 2147483647 that a 32-bit integer can hold, and sixty wide
        // letters try the width of a column. One name contains markup and one author is empty.
        std::vector<DownloadedMapInfo> maps{
            {"The Great Goose Chase", 101, "Maid Marian", 48, 1, 260, 187, 0, true, true},
            {"Ярмарка в Новгороде", 102, "Василиса Премудрая", 30, 10, 95, 31, 0, true},
            {"山の上の小さな村", 103, "さくらもち", 12, 5, 41, 40},
            {std::string(60, 'W'), 104, std::string(60, 'W'), 2000000000, 2000000000, 2000000000, 1999999999},
            {"<b>Drachenhöhle</b>", 105, "", 0, 0, 0, 0}};
        std::ranges::copy(ManyMaps(15), std::back_inserter(maps));
        return maps;
    }
};

TEST_P(OnlineLookJourney, EveryWindowFitsAndCanBeRead) {
    Start(Online({.Size = GetParam()}));
    Click("OnlineMaps");
    WaitFor("Username");
    Look("name", "IOSUsernameSignupUIWindow");
    Fill("Username", "Robin Hood");
    Key("Enter");
    WaitFor("OnlineMenuUIWindow");
    Look("menu", "OnlineMenuUIWindow");

    OpenBrowser();
    Look("browser-empty", "EditorLevelSelectionUIWindow");
    Publish("Marian", "Old Mill");
    auto maps = Maps();
    // The list is made up, but the download below is real. The map just published is the first on
    // the service, with id 1, so the third entry borrows that id to have something to fetch.
    maps[2].MapId = 1;
    AnswerWith(Scripts::CollectAllOnlineMaps, {PageOf(maps, true)});
    Choose("AllMapsButton");
    // After these three steps the picture shows one entry downloaded, another as a favorite and a
    // third one clicked.
    Download(maps[2].LevelName);
    Click(Entry(maps[0].LevelName, "FavoriteMapButton"));
    Click(Entry(maps[1].LevelName));
    Look("browser", "EditorLevelSelectionUIWindow");
    Click("OrderByDropdown");
    Look("browser-orders", "DropdownPopup/List");
    Key("Escape");

    Click("BackButton");
    OpenMyMaps();
    Look("my-maps-empty", "MyMapsUIWindow");
    std::string own = "0";
    for (const DownloadedMapInfo& map : maps) {
        // One row per map, its fields separated by tabs. The remainder keeps small counts such as
        // 48 as they are and turns 2000000000 into 0, while the other counts stay as large as they
        // were.
        own += fmt::format("\t{}\t{}\tRobin\t{}\t{}\t{}\t{}", map.LevelName, map.MapId, map.Likes % 1000, map.Dislikes,
                           map.AmountPlayed, map.AmountCleared);
    }
    AnswerWith(Scripts::CollectAllOnlinePlayerMaps, {own});
    // Leaving and opening the window again makes it ask for the list anew, now with the answer set
    // above.
    Click("BackButton");
    OpenMyMaps();
    Look("my-maps", "MyMapsUIWindow");
    Click(Entry(maps[0].LevelName));
    Look("information", "MyMapsInformationUIWindow");
    GameManager::CloseAllWindows();

    // The voting window is opened without playing, so the map it is about has to be set by hand.
    DBManager::CurrentMapInfo = std::make_shared<MapInfo>(maps[0]);
    VotingUIWindow::OpenWindow(VotingUIReturnType::MainMenu);
    Click("LikeButton");
    Look("voting", "VotingUIWindow");
    VotingUIWindow::Dismiss();

    RemoteSaveUIWindow::OpenWindow();
    Look("publish", "RemoteSaveUIWindow");
    GameManager::CloseAllWindows();
    SignInMenu::OpenWindow();
    Look("sign-in", "SignInMenu");

    SetReachable(false);
    // The game starts again with the server gone, so going online must first report the failure;
    // the browser is opened after that message is acknowledged.
    Restart();
    GoOnline();
    Acknowledge("UNABLE_TO_CONNECT_TEXT");
    OpenBrowser();
    Look("browser-offline", "EditorLevelSelectionUIWindow");
}

// The width names each instance, so two sizes of the same width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, OnlineLookJourney,
                         testing::Values(Resolution{1280, 720}, Resolution{1024, 768}, Resolution{2340, 1080}),
                         [](const auto& screen) { return std::to_string(screen.param.Width); });

}  // namespace
}  // namespace quelora
