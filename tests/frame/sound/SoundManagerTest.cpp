/*
 * Runs the background music in simulated frames and checks which tunes start and how loud they
 * are. The fixture puts the sound manager on a scene object, keeps that object's audio source and
 * records the path and starting volume of each clip that the mixer plays. A test then sets the
 * mode through the game manager's flags, asks for music again and lets time pass. Because fades
 * advance by frames, the expected volumes follow from the seconds run.
 */
#include "frame/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "frame/GameManager.h"
#include "maps/LevelData.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int FRAMES_PER_SECOND = 60;
/// What the default options come to: 50 % of 35 %.
constexpr float MUSIC_VOLUME = 0.175f;
// A fade moves 0.3 a second, which is 0.005 in a frame, so this tolerance allows for one frame
// more or less.
constexpr float ONE_FADE_STEP = 0.006f;

/// The music alone: the game manager stands outside the scene, so it only holds the state and starts nothing.
class Music : public testing::Test, public Referable {
protected:
    Music() {
        GameManager::Instance = &_game;
        GameManager::IsInMainMenu = true;
        // Subscribed before the music is asked for, or the first tune would be missing from the
        // list.
        Mixer::Played().Subscribe(this, [this](const AudioClip& clip, Mixer::Level level) {
            _tunes.push_back(clip.Path());
            _startVolume = level.Volume;
        });
        _source = Scene::Create("Game")->AddComponent<SoundManager>()->GetComponent<AudioSource>();
        SoundManager::Instance->PlayBackgroundMusic(true);
    }

    ~Music() override {
        Scene::Clear();
        ResetRunState();
    }

    static void Run(double seconds) {
        // A quarter of a second is 15 frames, and a fraction of a frame counts as a whole one.
        for (int frame = 0; frame < seconds * FRAMES_PER_SECOND; ++frame) {
            Time::BeginFrame(1.0 / FRAMES_PER_SECOND);
            Scene::RunFrame();
            Scene::EndFrame();
        }
    }

    void Enter(SoundManager::MusicPlaying mode) {
        // The editor is the mode in which both flags are false.
        GameManager::IsInMainMenu = mode == SoundManager::MusicPlaying::Menu;
        _game.IsPlaying = mode == SoundManager::MusicPlaying::Game;
        SoundManager::Instance->PlayBackgroundMusic(false);
    }

    void ChooseStoryWith(const std::string& tune) {
        _game.CurrentLevelData =
            std::make_shared<LevelData>(LevelData{.StoryBackgroundAudioClips = {AudioClip::Find(tune).value()}});
    }

    GameManager _game;
    Ref<AudioSource> _source;
    std::vector<std::string> _tunes;
    float _startVolume = -1;
};

using enum SoundManager::MusicPlaying;

TEST_F(Music, TheFirstTuneStartsAtOnceRisesFromSilenceAndPlaysOnThroughTheMenu) {
    EXPECT_EQ(_startVolume, 0);
    Run(0.25);
    EXPECT_NEAR(_source->Volume(), 0.075, ONE_FADE_STEP);
    Run(1);
    Enter(Menu);
    // The menu was announced again, yet no second tune may start in all this time.
    Run(200);
    EXPECT_THAT(_tunes, ElementsAre(StartsWith("Sound/MenuMusic/")));
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_FLOAT_EQ(_source->Volume(), MUSIC_VOLUME);
}

TEST_F(Music, OneTuneFadesOutBeforeTheNextFadesIn) {
    Run(1);
    Enter(Editor);
    // Half a second takes 0.15 off 0.175. The old tune is still audible at 0.025, so the next may
    // not have started.
    Run(0.5);
    EXPECT_NEAR(_source->Volume(), MUSIC_VOLUME - 0.15, ONE_FADE_STEP);
    EXPECT_EQ(_tunes.size(), 1u);
    Run(1);
    EXPECT_THAT(_tunes.back(), StartsWith("Sound/EditorMusic/"));
    EXPECT_EQ(_startVolume, 0);
    EXPECT_FLOAT_EQ(_source->Volume(), MUSIC_VOLUME);
}

TEST_F(Music, AChangeOfModeInMidFadeDropsTheTuneThatWasWaiting) {
    Run(1);
    Enter(Editor);
    // A full fade lasts about 0.58 seconds, so the editor's tune is still waiting here.
    Run(0.2);
    Enter(Game);
    Run(2);
    EXPECT_THAT(_tunes, ElementsAre(StartsWith("Sound/MenuMusic/"), StartsWith("Sound/GameMusic/")));
}

TEST_F(Music, AStoryBringsItsOwnTuneWhichPlaysOnIntoTheNextMap) {
    // No tune of the play folder, which might also be picked by chance.
    const std::string storyTune = AudioClip::LoadAll(SoundManager::EditorMusicLocation).at(0).Path();
    ChooseStoryWith(storyTune);
    Enter(Game);
    Run(2);
    // The next map names another tune, but the mode stays the same and the running one is kept.
    ChooseStoryWith("Sound/GameMusic/Rome");
    Enter(Game);
    Run(2);
    EXPECT_THAT(_tunes, ElementsAre(StartsWith("Sound/MenuMusic/"), storyTune));
}

TEST_F(Music, SwitchingItOffSilencesThisTuneAndTheNext) {
    Run(1);
    OptionsSaveLoad::Options.MusicEnabled = false;
    SoundManager::Instance->UpdateVolume();
    EXPECT_EQ(_source->Volume(), 0);
    // The next tune does start, only at volume zero.
    Enter(Game);
    Run(2);
    EXPECT_EQ(_tunes.size(), 2u);
    EXPECT_EQ(_source->Volume(), 0);
}

}  // namespace
}  // namespace quelora
