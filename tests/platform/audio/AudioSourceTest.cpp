/*
 * Checks how an AudioSource plays, stops and sets its level. Whether it is playing follows the
 * game's clock, which the tests advance with Time::BeginFrame, so no real time has to pass. What
 * reaches the mixer is gathered from its Played event in _played, which works with and without a
 * sound device.
 */
#include "platform/audio/AudioSource.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace quelora {
namespace {

/// Each case runs on a sound device and on a machine that has none, and must go the same way on both.
class AudioSourceTest : public testing::TestWithParam<bool>, public Referable {
protected:
    void SetUp() override {
        // SDL looks for its driver when audio is opened, so the variable must be set before
        // Mixer::Open. "dummy" is SDL's driver without hardware; "none" names no driver, so
        // opening fails.
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
        Mixer::Open();
        ASSERT_EQ(Mixer::IsOpen(), GetParam());
        Mixer::Played().Subscribe(this, [this](const AudioClip&, Mixer::Level level) { _played.push_back(level); });
    }

    void TearDown() override {
        Scene::Clear();
        ResetRunState();
    }

    static AudioSource* SourceOf(const std::string& path) {
        auto* source = Scene::Create("Source")->AddComponent<AudioSource>();
        source->Clip = AudioClip::Find(path).value();
        return source;
    }

    // The levels of the sounds that reached the mixer, newest last.
    std::vector<Mixer::Level> _played;
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutADevice, AudioSourceTest, testing::Bool());

TEST_P(AudioSourceTest, PlaysForTheLengthOfItsClipOnTheGamesClock) {
    AudioSource* effect = SourceOf("Sound/Interface/Found");
    AudioSource* tune = SourceOf("Sound/GameMusic/Egypt");
    AudioSource* loop = SourceOf("Sound/Interface/Click");
    loop->Loop = true;
    for (AudioSource* source : {effect, tune, loop}) source->Play();

    // The steps add up: the effect still plays at 0.9 s and is over at 1.1 s, the tune still plays
    // at 59.1 s and is over at 359.1 s. A clip whose length leaves these bounds breaks the test.
    Time::BeginFrame(0.9);
    EXPECT_TRUE(effect->IsPlaying());
    Time::BeginFrame(0.2);
    EXPECT_FALSE(effect->IsPlaying());
    Time::BeginFrame(58);
    EXPECT_TRUE(tune->IsPlaying());
    Time::BeginFrame(300);
    EXPECT_FALSE(tune->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
}

TEST_P(AudioSourceTest, IsSilentWhileSwitchedOffOrWithoutAClip) {
    AudioSource* source = SourceOf("Sound/Effects/Bell");
    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Switched on again before the clip is taken away, so that the third Play can fail for lack of
    // a clip alone. Of the three calls just the first reaches the mixer.
    source->Object().SetActive(true);
    source->Clip = {};
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(_played.size(), 1u);
}

TEST_P(AudioSourceTest, ASpatialSoundFadesEvenlyWithItsDistanceFromTheCamera) {
    SceneObject* camera = Scene::Create("Camera");
    camera->Tag = "MainCamera";
    camera->AddComponent<Camera>();
    // Away from the origin, so that a distance measured from (0, 0) would give wrong volumes.
    camera->SetPosition({100, 0});
    AudioSource* source = SourceOf("Sound/Effects/Bell");
    source->Spatial = true;
    source->SetVolume(0.5f);

    // The last place is 15 to the left and 20 up, a distance of 25, and has half the source's
    // volume of 0.5. That fits an even fade to zero at 50, and 70 is beyond it. This case must
    // stay last, because the check of Pan after the loop needs a sound from the left.
    const std::pair<Vec2, float> cases[] = {{{100, 0}, 0.5f}, {{100, 70}, 0}, {{85, 20}, 0.25f}};
    for (const auto& [position, volume] : cases) {
        source->Object().SetPosition(position);
        source->Play();
        EXPECT_FLOAT_EQ(_played.back().Volume, volume);
    }
    EXPECT_LT(_played.back().Pan, 0);
}

TEST_P(AudioSourceTest, MoreSoundsThanChannelsMayPlayAndOutliveTheDevice) {
    std::vector<AudioSource*> sources;
    for (const AudioClip& clip : AudioClip::LoadAll("Sound/Effects")) {
        sources.push_back(SourceOf(clip.Path()));
        sources.back()->Play();
        // A source counts as playing even if the mixer has no channel left for it.
        EXPECT_TRUE(sources.back()->IsPlaying()) << clip.Path();
    }
    ASSERT_GE(sources.size(), 40u);
    sources.front()->Stop();
    // Closed while sounds are still playing: stopping a source afterwards, and clearing the scene
    // in TearDown, must still work.
    Mixer::Close();
    sources.back()->Stop();
}

}  // namespace
}  // namespace quelora
