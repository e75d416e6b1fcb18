#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace quelora {

class AudioSource;
class InteractableObject;

/// Plays the one background tune that suits the main menu, the editor or play, and fades from one to the next.
class SoundManager : public Component {
public:
    enum class MusicPlaying { None, Menu, Editor, Game };

    static constexpr const char* MenuMusicLocation = "Sound/MenuMusic";
    static constexpr const char* EditorMusicLocation = "Sound/EditorMusic";
    static constexpr const char* GameMusicLocation = "Sound/GameMusic";

    static inline auto& Instance = RunState<Ref<SoundManager>>();

    /// The placed objects that answer a tap with a sound; they add and remove themselves.
    std::vector<Ref<InteractableObject>> SoundPlayingObjects;

    void OnCreate() override;
    void OnDestroy() override;

    /// A tune that already suits the game's state plays on. With `instant` the old one is not faded out first.
    void PlayBackgroundMusic(bool instant);
    /// Takes the music volume from the options, at once.
    void UpdateVolume();

    Routine FadeOutMusic();
    Routine FadeInMusic(AudioClip newClip);
    Routine PlayNewTrack(AudioClip newClip, bool instant);

private:
    const std::vector<AudioClip>& MusicList(MusicPlaying category) const;
    AudioClip ChooseClip(MusicPlaying category) const;

    MusicPlaying _currentMusicPlaying = MusicPlaying::None;
    Ref<AudioSource> _audioSource;
    std::vector<AudioClip> _menuMusicList;
    std::vector<AudioClip> _editorMusicList;
    std::vector<AudioClip> _gameMusicList;
};

}  // namespace quelora
