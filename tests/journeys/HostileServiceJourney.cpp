/*
 * Plays the game against an online service that refuses, stalls, garbles or cuts short its
 * answers, and checks that the player ends at a dialog, an empty list or the main menu. Each row
 * of a table of answers becomes one run of the parameterised tests. Such a run scripts the answer
 * first, then starts the game's action, moves the clock if the request would hang, and at last
 * reads the screen, the log or the data folder. Two further tests give one crafted answer each.
 */
#include <filesystem>

#include "frame/windows/LoadingScreenUIWindow.h"
#include "journeys/OnlineJourney.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "online/windows/MyMapsUIWindow.h"

namespace quelora {
namespace {

using namespace testing;

class HostileServiceJourney : public OnlineJourney {
public:
    struct Hostility {
        const char* Name;
        /// Without one, connections are refused.
        std::optional<Answer> Gives;
        /// It passes for a success until its elements are read.
        bool BeginsWell = false;

        friend void PrintTo(const Hostility& hostility, std::ostream* out) { *out << hostility.Name; }
    };

    static std::vector<Hostility> Hostilities() {
        using enum Answer::Manner;
        const std::string good = "0\t" + RecordEnvelope::Encode(FiveObjectives());
        const std::string summary = "\tMill\t1\tMarian\t0\t0\t0\t0";
        // A leading 0 makes a reply pass for a success, so the rows flagged true fail later, at
        // the map field or for want of it. In HalfAMap the 2 covers the "0\t" and the 400 is what
        // is left of the encoded map, while the fields after it are whole.
        return {{"Refused"},
                {"Status500", Answer{good + summary, 500}},
                {"Empty", Answer{""}},
                {"CutShort", Answer{good + summary, 200, CutShort}},
                {"Stalled", Answer{.How = Stalled}},
                {"Trickles", Answer{.How = Trickles}},
                {"TooLarge", Answer{.How = Endless}},
                {"OnlyAStatus", Answer{"0"}, true},
                {"BadBase64", Answer{"0\t!!!!" + summary}, true},
                {"HalfAMap", Answer{good.substr(0, 2 + 400) + summary}, true},
                {"InvalidUtf8", Answer{"0\t\xFF\xFE\xC0\x80" + summary}, true}};
    }

protected:
    void SetUp() override {
        Map->LevelName = "Old Mill";
        Map->MapId = Publish("Marian", Map->LevelName);
        StartSignedIn();
    }

    /// The title too, where it is given.
    void ExpectDialog(const char* term, const char* title = nullptr) {
        // The expectations below do not end the test, so OK is clicked even when the text is wrong
        // and the dialog cannot block the next step.
        RunUntil("a dialog", [] { return bool(GameManager::ErrorWindow); });
        WaitUntilLoaded();
        EXPECT_TRUE(Shows(Term(term))) << term;
        if (title) {
            EXPECT_EQ(Label("TitleImage"), Term(title)) << term;
        }
        Click("OK_Btn");
    }

    std::vector<std::string> FilesBelow(const std::string& folder) const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
        }
        return files;
    }

    const std::shared_ptr<MapInfo> Map = std::make_shared<MapInfo>();
};

class HostileAnswerJourney : public HostileServiceJourney, public WithParamInterface<HostileServiceJourney::Hostility> {
protected:
    /// Does `action` while the script gives this test's answer.
    void Against(const char* script, const Action& action) {
        const std::optional<Answer>& answer = GetParam().Gives;
        answer ? AnswerWith(script, *answer) : SetReachable(false);
        // Counted before the action, because the same test may have called this script earlier:
        // with 1 request before, the wait below ends at 2.
        const std::size_t before = Requests(script).size();
        action();
        // Other answers need no help from the clock. These two leave the request open, so time is
        // moved on, but not before the request has reached the service.
        if (!answer || (answer->How != Answer::Manner::Stalled && answer->How != Answer::Manner::Trickles)) return;
        RunUntil("the request", [&] { return Requests(script).size() > before; });
        Frames(2);
        answer->How == Answer::Manner::Stalled ? WaitOutAStall() : WaitOutATrickle();
    }

    // Closes in on the limit from both sides: one second short of it the request must still be
    // running, and the last second reaches it. The caller's dialog check then shows that it was
    // given up.
    void WaitOutAStall() {
        Game().LongFrame(Http::STALL_SECONDS - 1);
        EXPECT_TRUE(Http::IsBusy());
        Game().LongFrame(1);
    }

    /// A byte every 20 s never stalls. The bytes of an upload may carry the first span of 30 s, but not the next.
    void WaitOutATrickle() {
        constexpr double SECONDS_BETWEEN_BYTES = 20;
        constexpr int MOST_BYTES = 4;
        // At most four turns, which end at 20, 40, 60 and 80 s. The check stands before the next
        // byte, so none is sent once the game has hung up.
        for (int i = 0; i < MOST_BYTES; ++i) {
            Game().LongFrame(SECONDS_BETWEEN_BYTES);
            if (!Http::IsBusy()) return;
            Trickle();
        }
        ADD_FAILURE() << "A trickle passed for a connection";
    }

    void Against(const char* script, Routine routine) {
        // Started but not run to its end here, as a hanging answer needs the test to go on moving
        // the clock meanwhile.
        Against(script, [&] { GameManager::Instance->StartRoutine(std::move(routine)); });
    }

    void ExpectMainMenuWith(const char* term) {
        ExpectDialog(term);
        EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
        EXPECT_FALSE(DBManager::CurrentMapInfo);
    }

    static const char* LoadFailure() {
        return GetParam().Gives ? "FAILED_TO_LOAD_ERROR_TEXT" : "UNABLE_TO_CONNECT_TEXT";
    }
};

TEST_P(HostileAnswerJourney, PlayingOrDownloadingAMapEndsInTheMainMenuWithADialog) {
    Against(Scripts::LoadFileScriptName, DBManager::LoadRemoteLevel(Map));
    ExpectMainMenuWith("FAILED_TO_LOAD_ERROR_TEXT");
    Against(Scripts::RandomRemoteLoadFileScriptName, DBManager::LoadRandomRemoteLevel());
    ExpectMainMenuWith(LoadFailure());
    Against(Scripts::LoadFileScriptName, DBManager::DownloadRemoteLevel(Map));
    ExpectMainMenuWith(LoadFailure());
    EXPECT_THAT(OnlineMapDataSaveLoad::DownloadedMaps, IsEmpty());
    EXPECT_THAT(FilesBelow(DataPath()), Each(Not(HasSubstr("Download"))));
}

TEST_P(HostileAnswerJourney, AListEndsInADialogOrIsEmpty) {
    Against(Scripts::CollectAllOnlinePlayerMaps, MyMapsUIWindow::OpenWindow);
    // An answer that begins well leaves the list open and empty. No dialog leads back from it, so
    // the window is closed by hand before the next list is opened.
    if (GetParam().BeginsWell) {
        WaitFor("NoneAvailableText");
        WaitUntilLoaded();
        MyMapsUIWindow::CloseIfOpen();
    } else {
        ExpectMainMenuWith("FAILED_TO_LOAD_ERROR_TEXT");
    }

    // Or the browser would not even try.
    GameManager::Instance->CurrentNetworkState = OnlineState::Online;
    Against(Scripts::CollectAllOnlineMaps, EditorLevelSelectionUIWindow::OpenWindow);
    GetParam().BeginsWell ? WaitFor("NoneWereFoundText") : ExpectDialog("UNABLE_TO_CONNECT_TEXT");
    WaitUntilLoaded();
    // Taking the errors keeps them from failing the test at its end. `Each` also passes when
    // nothing was logged.
    EXPECT_THAT(TakeErrors(), Each(AnyOf(StartsWith("Level collection failed"), EndsWith("is not complete."))));
}

TEST_P(HostileAnswerJourney, AnUploadIsNotCalledPublishedAndTheMapStaysAsItWas) {
    const std::string file = RecordEnvelope::Encode(FiveObjectives());
    Put(MapPath("Village.quelora"), file);
    Load("Village");
    Against(Scripts::SaveFileScriptName, GameManager::Instance->SendMapDataToServer("My Village"));
    GetParam().Gives ? ExpectDialog("UNABLE_TO_UPLOAD", "UPLOAD_UNSUCCESFUL_TITLE")
                     : ExpectDialog("UNABLE_TO_CONNECT_TEXT");
    EXPECT_TRUE(IsOpen("LevelBuilderUIWindow"));
    EXPECT_TRUE(GameManager::Instance->CanSaveRemote);
    EXPECT_EQ(Files::Read(MapPath("Village.quelora")).value(), file);
}

// The names in the table become the ends of the test names, so they have to be unique and hold
// nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, HostileAnswerJourney, ValuesIn(HostileServiceJourney::Hostilities()),
                         PrintToStringParamName());

TEST_F(HostileServiceJourney, ANameIsShownAsPlainTextAndLeadsNowhereButTheDataFolder) {
    const std::string name = "../../../../x<b>\xFF";
    AnswerWith(Scripts::RandomRemoteLoadFileScriptName,
               {fmt::format("0\t{}\t{}\t1\t{}\t0\t0\t0\t0", RecordEnvelope::Encode(FiveObjectives()), name, name)});
    Run(DBManager::LoadRandomRemoteLevel());
    WaitUntilLoaded();
    EXPECT_TRUE(Shows("../../../../x<b>\uFFFD"));
    Tap(Placed(0));
    Run(DBManager::DownloadRemoteLevel(DBManager::CurrentMapInfo));

    const auto files = FilesBelow(std::filesystem::path(DataPath()).parent_path());
    EXPECT_THAT(files, Each(AnyOf(StartsWith("player/"), "settings.toml")));
    // The twelve characters of "../../../../" become twelve underscores, "<", ">" and the replaced
    // byte one each, and one more parts the name from the 1 sent after it.
    EXPECT_THAT(files, IsSupersetOf({"player/LocalFiles/DownloadedMaps/____________x_b___1.quelora",
                                     "player/SaveFiles/RemoteProgress/____________x_b___1.dat"}));
}

TEST_F(HostileServiceJourney, AnErrorThatRepeatsTheRequestIsNotLogged) {
    AnswerWith(Scripts::RemovePlayerMadeMap,
               {"4 bad request: " + Settings::Current().Service->TokenOne + *DBManager::UniqueID});
    LoadingScreenUIWindow::OpenWindow("REMOVE_MAP_TITLE", true);
    Run(DBManager::RemovemapFromDatabase(Map->MapId, true));
    ExpectDialog("UNABLE_TO_CONNECT_TEXT");
    EXPECT_TRUE(IsOpen("MyMapsUIWindow"));
    // The whole message is compared: the number 4 is kept, and the token and id that the reply
    // repeats behind it must not follow.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to delete map. Error #4"));
}

}  // namespace
}  // namespace quelora
