/*
 * Follows a player's name and sign-in through good, bad and absent answers of the service, and
 * through restarts. A test usually sets the answer to a script first, then starts or restarts the
 * game, and compares the requests sent, the state of GameManager and the stored options. Being
 * signed in and being able to reach the service are separate states, and several tests depend on
 * the difference. Answers set with AnswerWith stay until AnswerNormally or another answer replaces
 * them, so the order of these calls matters.
 */
#include "frame/menus/MainMenuUIWindow.h"
#include "journeys/SharingJourney.h"
#include "maps/OptionsSaveLoad.h"
#include "online/OnlineMapDataSaveLoad.h"
#include "online/windows/IOSUsernameSignupUIWindow.h"
#include "online/windows/OnlineMenuUIWindow.h"
#include "platform/base/Time.h"

namespace quelora {
namespace {

using namespace testing;

class SignInJourney : public SharingJourney {
protected:
    // Signing in and reachability are read from two fields that can disagree: a probe without an
    // answer clears the second and leaves the first.
    static bool IsSignedIn() { return GameManager::Instance->CurrentOnlineState == OnlineState::Online; }
    static bool IsReachable() { return GameManager::Instance->CurrentNetworkState == OnlineState::Online; }
    static Routine Probe() { return GameManager::Instance->CheckInternetConnection(true); }
};

TEST_F(SignInJourney, ANewPlayerIsRegisteredOnceAndKnownAfterARestart) {
    Publish("Marian", "Green Wood");
    StartSignedIn("Robin");
    ASSERT_TRUE(IsSignedIn());
    const int id = DBManager::RemoteId;

    Restart();
    Run(GameManager::Instance->ConnectOnline());
    EXPECT_TRUE(IsSignedIn());
    EXPECT_EQ(DBManager::RemoteId, id);
    // One request in the whole list proves that the restart signed in without registering again.
    EXPECT_THAT(Requests(Scripts::RegisterPlayer), ElementsAre(ElementsAre("5", SizeIs(32), "Robin")));
}

TEST_F(SignInJourney, TheReplyTellsWhatWasCompletedAndAProbeDoesNotAskAgain) {
    // The fields are a 0 for success, the player's id, the completed maps and the played maps. The
    // "x" is no number and is skipped, which leaves 7 and 9, and the empty last field means that
    // nothing was played.
    AnswerWith(Scripts::GetRegisteredPlayer, {"0\t42\t7-x-9\t"});
    StartSignedIn();
    EXPECT_EQ(DBManager::RemoteId, 42);
    EXPECT_THAT(OnlineMapDataSaveLoad::CompletedMaps, ElementsAre(7, 9));
    EXPECT_THAT(OnlineMapDataSaveLoad::PlayedMaps, IsEmpty());

    const double start = Time::Now();
    Run(Probe());
    // Even with an immediate answer the probe takes about two seconds of the game's time.
    EXPECT_GE(Time::Now() - start, 1.99);
    // The one request is that of the sign-in above, so the probe added none.
    EXPECT_THAT(Requests(Scripts::GetRegisteredPlayer), SizeIs(1));
}

TEST_F(SignInJourney, AServiceThatRegistersButNeverSignsInIsGivenUpOn) {
    AnswerWith(Scripts::RegisterPlayer, {"0"});
    std::size_t registrations = 0;
    // A refusal, a success without an id, an id that is no number and one too large for a 32-bit
    // integer: none of them signs the player in.
    for (const char* reply : {"1", "0", "0\tseven\t\t", "0\t99999999999\t\t"}) {
        SCOPED_TRACE(reply);
        AnswerWith(Scripts::GetRegisteredPlayer, {reply});
        StartSignedIn();
        EXPECT_FALSE(IsSignedIn());
        // The requests pile up over the loop and each reply costs three registrations, so the
        // totals are 3, 6, 9 and 12.
        EXPECT_THAT(Requests(Scripts::RegisterPlayer), SizeIs(registrations += 3));
    }
}

TEST_F(SignInJourney, ANameThatAnotherPlayerHoldsInAnyCaseOrWidthIsRefusedAsTakenAndAskedForAgain) {
    Publish("Racer One", "Old Mill");
    Start(Online());
    // The last name has a full-width R and O, which count as the same letters as the plain ones.
    for (const std::string& name : Texts{"Racer One", "racer one", "\uff32acer \uff2fne"}) {
        SCOPED_TRACE(name);
        Click("OnlineMaps");
        WaitFor("Username");
        // An empty field shows that the name refused in the turn before was not kept.
        EXPECT_EQ(Label("Username"), "");
        Fill("Username", name);
        Click("OkButton");
        Acknowledge("USERNAME_TAKEN_TEXT");
        EXPECT_TRUE(IsOpen("MainMenuUIWindow"));
        EXPECT_FALSE(IsOpen("OnlineMenuUIWindow") || GameManager::HasOnlineIdentity());
        Restart();
    }

    // A free name is accepted after the refusals, and the restart shows that this one is
    // remembered.
    GoOnlineAs("Racer Two");
    Restart();
    GoOnline();
    EXPECT_EQ(Label("UserName"), "Racer Two");
    EXPECT_EQ(PublishedMaps().at(0).Username, "Racer One");
}

TEST_F(SignInJourney, TheMainMenuIsGoneAsSoonAsTheQuestionForANameOrTheOnlineMenuIsThere) {
    // A menu left for one frame beside them could still be clicked, and its window would stay open beside theirs.
    const auto pressThenExpectAlone = [&](const char* control, const char* window, bool (*isOpen)()) {
        const Vec2 at = Area(Find(control)).Center();
        Say(fmt::format("down {} {}", at.x, at.y));
        Say("up");
        RunUntil(window, isOpen);
        EXPECT_FALSE(MainMenuUIWindow::IsOpen()) << window;
    };
    Start(Online());
    pressThenExpectAlone("OnlineMaps", "the question for a name", IOSUsernameSignupUIWindow::IsOpen);
    // With a name given, the same button now leads to the online menu instead of the question.
    Fill("Username", "Robin Hood");
    Click("OkButton");
    WaitUntilLoaded();
    Click("BackButton");
    pressThenExpectAlone("OnlineMaps", "the online menu", OnlineMenuUIWindow::IsOpen);
}

TEST_F(SignInJourney, ANameIsKeptWhenItsRegistrationGetsNoAnswerOfTheService) {
    for (const Answer& answer : {Answer{"", 500}, Answer{"<html>"}}) {
        SCOPED_TRACE(answer.Body);
        // Each is another player, and a name is one player's.
        const std::string player = std::to_string(answer.Status), name = "Robin of " + player;
        AnswerWith(Scripts::RegisterPlayer, answer);
        Start(Online({.Player = player}));
        GoOnlineAs(name);
        Acknowledge("UNABLE_TO_CONNECT_TEXT");

        // Once the service answers again, the restarted game goes online with the stored name and
        // without asking for one.
        AnswerNormally(Scripts::RegisterPlayer);
        Restart();
        GoOnline();
        EXPECT_TRUE(IsSignedIn());
        EXPECT_EQ(DBManager::UserName, name);
    }
}

// Yesterday's player: the service knows the device under this name, and registers it so again. Even a registration
// that it refuses keeps the name here, since only the service's word that it does not know the player lets it go.
TEST_F(SignInJourney, ARegisteredPlayerKeepsTheNameWhenTheSignInGetsNoAnswerOfTheService) {
    // An empty registration means that the service handles it as usual. A given one is the reply
    // it gets instead.
    const struct {
        Answer SignIn;
        std::optional<Answer> Registration;
    } cases[] = {
        {{"", 500}, {}},  // and then registered again
        {{"0\t1\t\t", 200, Answer::Manner::CutShort}, {}},
        {{"<html>"}, {}},
        {{"", 500}, Answer{"1"}},  // and then refused
        {{"<html>"}, Answer{"1"}},
    };
    StartSignedIn("Robin Hood");
    const int id = DBManager::RemoteId;
    for (const auto& [signIn, registration] : cases) {
        SCOPED_TRACE(fmt::format("{} {} then {}", signIn.Status, signIn.Body, registration ? registration->Body : ""));
        AnswerWith(Scripts::GetRegisteredPlayer, signIn);
        if (registration) AnswerWith(Scripts::RegisterPlayer, *registration);
        // Counted before the restart, so that the wait below sees a registration of this case and
        // not of an earlier one.
        const std::size_t registrations = Requests(Scripts::RegisterPlayer).size();
        Restart();
        Click("OnlineMaps");
        RunUntil("a registration", [&] { return Requests(Scripts::RegisterPlayer).size() > registrations; });
        // The normal answers may return only after the registration was sent. Any sooner and the
        // sign-in could succeed, and no registration would follow.
        AnswerNormally(Scripts::GetRegisteredPlayer);
        AnswerNormally(Scripts::RegisterPlayer);
        WaitFor("OnlineMenuUIWindow");
        if (registration) Acknowledge("UNABLE_TO_CONNECT_TEXT");
        // Signed in if the registration went through, and not if it was refused. The name stays in
        // both cases.
        EXPECT_EQ(IsSignedIn(), !registration);
        EXPECT_EQ(Label("UserName"), "Robin Hood");
        EXPECT_EQ(Requests(Scripts::RegisterPlayer).back().back(), "Robin Hood");

        Restart();
        GoOnline();
        EXPECT_TRUE(IsSignedIn());
        // The service still knows the player under the same id, so no second player came of it.
        EXPECT_EQ(DBManager::RemoteId, id);
        EXPECT_EQ(OptionsSaveLoad::Options.IOSUsername, "Robin Hood");
    }
}

TEST_F(SignInJourney, AProbeThatGetsNoAnswerEndsAfterFiveSecondsAndLeavesThePlayerSignedIn) {
    StartSignedIn();
    AnswerWith(Scripts::OnlineConnectionTestCheck, {.How = Answer::Manner::Stalled});
    // Started in the background rather than run to its end, because the test has to look at the
    // state while the probe is waiting.
    GameManager::Instance->StartRoutine(Probe());
    Game().LongFrame(4.9);
    Frames(2);
    EXPECT_TRUE(IsReachable());
    // The 4.9 seconds before were within the limit of five, and this tenth reaches it.
    Game().LongFrame(0.1);
    EXPECT_FALSE(IsReachable());
    EXPECT_TRUE(IsSignedIn());
}

TEST_F(SignInJourney, WithoutAServiceInTheSettingsItIsUnreachable) {
    Start();
    // The name is stored although there is nobody to sign in with, so it is there for a later
    // attempt.
    Run(GameManager::Instance->SignInPlayedWithoutLogin("Robin"));
    EXPECT_FALSE(IsReachable());
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(OptionsSaveLoad::Options.IOSUsername, "Robin");
}

}  // namespace
}  // namespace quelora
