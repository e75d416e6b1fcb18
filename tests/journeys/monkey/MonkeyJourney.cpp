/*
 * Lets a monkey loose on the game while the map service comes and goes, and demands that the main
 * menu can be reached again after each romp. Begin starts a run, Romp and GoHome take turns until
 * its frames are used up, and then the stored maps, errors and warnings are checked. Acts, service
 * switches and the game's own seed all follow from _seed. A failure or crash prints that seed, the
 * switches and the transcript.
 */
#include <fmt/ranges.h>

#include <csignal>
#include <set>

#include "frame/menus/MainMenuUIWindow.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "journeys/SharingJourney.h"
#include "journeys/monkey/Monkey.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Selectable.h"
#include "support/FromEnvironment.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace quelora {
namespace {

/// The monkey is stopped this often, wherever it is, and must find its way home.
constexpr int FRAMES_BETWEEN_STOPS = 2500;
constexpr int FRAMES_OF_A_RUN = 10'000;
// Each step waits at least 20 frames, so a way home gets 600 frames or more.
constexpr int MOST_STEPS_HOME = 30;
/// In the order in which they are tried; Escape does the rest.
constexpr const char* WAYS_HOME[] = {"Yes_Btn", "OK_Btn", "QuitButton", "BackButton", "CancelButton", "ContinueButton"};
/// What the game rightly logs when the service goes away in the middle of a request.
constexpr auto FAILED_REQUESTS = "^(Level collection failed|Failed to delete map)";

/// Reachable from a crash.
std::function<void()> printCommands;

class MonkeyJourney : public SharingJourney, public testing::WithParamInterface<int> {
protected:
    MonkeyJourney() {
        // Subtracting the parameter gives back the number to set: with QUELORA_SEED at 7 and
        // parameter 2, _seed is 9 and 7 is printed.
        printCommands = [this] {
            fmt::print(stderr,
                       "QUELORA_SEED={} repeats it. So does quelora-drive --seed {}, with the service switched at "
                       "frames {}, and these commands:\n{}",
                       _seed - GetParam(), _gameSeed, _switches, Transcript());
        };
        // A signal handler cannot capture the fixture, so it goes through the global function.
        std::signal(SIGABRT, [](int) { printCommands(); });
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_set_death_callback([] { printCommands(); });
#endif
    }

    ~MonkeyJourney() override {
        // The handler goes first, since printCommands captures this object. Afterwards
        // printCommands becomes a function that does nothing instead of an empty one, because a
        // sanitizer callback stays registered and calling an empty std::function throws.
        std::signal(SIGABRT, SIG_DFL);
        if (HasFailure()) printCommands();
        printCommands = [] {};
    }

    /// Maps that take five taps, or it would never see the end of one.
    void Furnish() {
        for (const char* name : {"Meadow", "Harbour", "Market"}) Publish(std::string("Maker of ") + name, name);
        Put(MapPath("Village.quelora"), RecordEnvelope::Encode(FiveObjectives()));
    }

    /// Chance alone does not get a map published, so newcomers who are led that far take turns with the old hand.
    void Begin(int run) {
        // The run before may have ended with the service away, so it is brought back before the
        // start.
        SetReachable(_isReachable = true);
        _switches.clear();
        _gameSeed = _seed + run;
        // Remainder 0 starts the old hand, 1 a newcomer with a proven map, and 2 one who has
        // published it as well. The three parameters follow each other, so their first runs cover
        // all three.
        if (_gameSeed % 3 == 0) return Start(Online({.Seed = _gameSeed}));

        const std::string player = fmt::format("Newcomer {}", run);
        Put(DataPath("SaveFiles/Maps/Village.quelora", player), RecordEnvelope::Encode(FiveObjectives()));
        Start(Online({.Player = player, .Seed = _gameSeed}));
        ProveVillageAs(player);
        if (_gameSeed % 3 == 1) return;
        PublishAs(fmt::format("Village {}", run));
        GoHome();
        GoOnline();
        OpenMyMaps();
    }

    void SwitchService(bool isReachable) {
        _switches.push_back(Time::Frame());
        SetReachable(_isReachable = isReachable);
    }

    void Romp() {
        // The end is checked between acts only, so a gesture is finished even if it runs past it.
        for (const auto end = Time::Frame() + FRAMES_BETWEEN_STOPS; Time::Frame() < end;) {
            // About one act in 250 takes the service away and one in 33 brings it back. The
            // monkey's own dice decide, so the seed repeats the switches too.
            if (_monkey.Chance(_isReachable ? 0.004 : 0.03)) SwitchService(!_isReachable);
            _monkey.Act();
            for (const UIView* view : Scene::FindAll<UIView>()) _visited.insert(view->TypeName());
        }
    }

    static bool IsHome() {
        // A single view means that nothing else lies over the menu or is still closing.
        return MainMenuUIWindow::IsOpen() && Scene::FindAll<UIView>().size() == 1 && !GameManager::IsDialogOpen() &&
               GameManager::IsInMainMenu;
    }

    void StepTowardsHome() {
        const std::vector<Selectable*> controls = Selectable::All();
        // The names are the outer loop, so their order decides: Yes_Btn is clicked before a
        // BackButton, wherever the two stand among the controls.
        for (const char* name : WAYS_HOME) {
            const auto way = std::ranges::find(controls, name, &Component::Name);
            if (way != controls.end()) return _monkey.Click((*way)->Object());
        }
        Say("key Escape");
    }

    void GoHome() {
        for (int step = 0; step < MOST_STEPS_HOME; ++step) {
            Frames(20);
            // Loading uses up no steps, but the wait has a limit, so a screen that stays open ends
            // in a failure and not in a hang.
            for (int waited = 0; LoadingScreenUIWindow::IsOpen() && waited < PATIENCE_IN_FRAMES; waited += 20) {
                Frames(20);
            }
            if (IsHome()) return;
            StepTowardsHome();
        }
        // The last step has not been judged yet; this does it.
        RunUntil("the main menu", IsHome, 1);
    }

    void ExpectEveryMapToRead() const {
        for (const std::string& file : Files::List(MapPath(""))) {
            EXPECT_TRUE(Files::Read(MapPath(file)).and_then(RecordEnvelope::Decode<SaveInfo>)) << file;
        }
    }

    // Declared before _monkey, whose initialiser reads it.
    const int _seed = FromEnvironment("QUELORA_SEED", 0) + GetParam();
    Monkey _monkey{static_cast<unsigned>(_seed), [this](const std::string& command) { Say(command); }};
    std::set<std::string> _visited;
    std::uint32_t _gameSeed = 0;
    std::vector<std::int64_t> _switches;
    bool _isReachable = true;
};

TEST_P(MonkeyJourney, NothingBreaksAndTheMainMenuCanAlwaysBeReached) {
    Furnish();
    const int wanted = FromEnvironment("QUELORA_MONKEY_FRAMES", FRAMES_OF_A_RUN);
    std::int64_t frames = 0;
    // Stops at the first failure, so that the printed commands belong to the run that failed.
    for (int run = 0; frames < wanted && !HasFailure(); ++run) {
        Begin(run);
        // Relies on the frame count beginning again with each start, which is also why the counts
        // are added up below.
        while (Time::Frame() < FRAMES_OF_A_RUN) {
            Romp();
            GoHome();
        }
        frames += Time::Frame();
        ExpectEveryMapToRead();
        EXPECT_THAT(TakeErrors(), testing::Each(testing::ContainsRegex(FAILED_REQUESTS)));
        EXPECT_THAT(Warnings(), testing::Each(testing::Not(testing::HasSubstr("Missing term"))));
    }
    fmt::print("Seed {}: {} frames through {}\n", _seed, frames, fmt::join(_visited, " "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyJourney, testing::Values(1, 2, 3));

}  // namespace
}  // namespace quelora
