/*
 * Plays background music that fits where the player is: in the menu, in the editor or in a map. A
 * request derives the category from the game's flags; if it is a new one, running fades are
 * stopped and a routine fades the old tune out and a random new one in. The fades share the audio
 * source's volume, so each takes over at the level the last one left.
 */
#include "frame/sound/SoundManager.h"

#include "frame/GameManager.h"
#include "maps/LevelData.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

// A fade over the full range from 0 to 1 takes about 3.3 seconds. Steps are scaled by the frame's
// duration, so the frame rate does not change that.
constexpr float FADE_PER_SECOND = 0.3f;

SoundManager::MusicPlaying FittingCategory() {
    using enum SoundManager::MusicPlaying;
    if (GameManager::IsInMainMenu) return Menu;
    return GameManager::IsMapPlayed() ? Game : Editor;
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnCreate() {
    Instance = this;
    _audioSource = GetComponent<AudioSource>();
    if (!_audioSource) {
        _audioSource = Object().AddComponent<AudioSource>();
        // Or the first tune would open at full volume, even with the music switched off.
        _audioSource->SetVolume(0);
    }
    _menuMusicList = AudioClip::LoadAll(MenuMusicLocation);
    _editorMusicList = AudioClip::LoadAll(EditorMusicLocation);
    _gameMusicList = AudioClip::LoadAll(GameMusicLocation);
}

void SoundManager::OnDestroy() {
    Instance = nullptr;
}

void SoundManager::PlayBackgroundMusic(bool instant) {
    const MusicPlaying category = FittingCategory();
    if (MusicList(category).empty()) {
        StartRoutine(FadeOutMusic());
        return;
    }
    // The same category keeps its tune, so moving on to the next map of a story does not restart
    // the music.
    if (_currentMusicPlaying == category) return;
    _currentMusicPlaying = category;
    // Must come before the new routine starts: an older fade would pull the volume the other way,
    // and stopping later would end the new one too.
    StopAllRoutines();
    StartRoutine(PlayNewTrack(ChooseClip(category), instant));
}

void SoundManager::UpdateVolume() {
    _audioSource->SetVolume(OptionsSaveLoad::Options.EffectiveMusicVolume());
}

Routine SoundManager::FadeOutMusic() {
    while (_audioSource->Volume() > 0) {
        _audioSource->SetVolume(_audioSource->Volume() - FADE_PER_SECOND * Time::Delta());
        co_await NextFrame();
    }
    _audioSource->Stop();
    _audioSource->Clip = {};
}

Routine SoundManager::FadeInMusic(AudioClip newClip) {
    _audioSource->Clip = std::move(newClip);
    _audioSource->Loop = true;
    _audioSource->Play();
    const float limit = OptionsSaveLoad::Options.EffectiveMusicVolume();
    while (_audioSource->Volume() < limit) {
        _audioSource->SetVolume(_audioSource->Volume() + FADE_PER_SECOND * Time::Delta());
        co_await NextFrame();
    }
    // The last step can overshoot: from 0.498 a step of 0.005 gives 0.503, which is set back to a
    // limit of 0.5. With a limit of 0 the loop never runs and the tune plays silently.
    _audioSource->SetVolume(limit);
}

// An instant change skips the fade-out, so the new tune begins at the current volume.
Routine SoundManager::PlayNewTrack(AudioClip newClip, bool instant) {
    if (!instant) co_await FadeOutMusic();
    co_await FadeInMusic(newClip);
}

const std::vector<AudioClip>& SoundManager::MusicList(MusicPlaying category) const {
    if (category == MusicPlaying::Menu) return _menuMusicList;
    return category == MusicPlaying::Editor ? _editorMusicList : _gameMusicList;
}

// A story's own clips take precedence over the general game list. The caller has already made sure
// that the category's list is not empty.
AudioClip SoundManager::ChooseClip(MusicPlaying category) const {
    if (category == MusicPlaying::Game) {
        const auto& story = GameManager::Instance->CurrentLevelData;
        if (story && !story->StoryBackgroundAudioClips.empty()) return Random::Pick(story->StoryBackgroundAudioClips);
    }
    return Random::Pick(MusicList(category));
}

}  // namespace quelora
