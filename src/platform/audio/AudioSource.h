#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace quelora {

/// Plays one clip at a time, and falls silent when it is switched off or destroyed. Whether it is playing follows
/// from the clip's length and the game's clock, never from the device.
class AudioSource : public Component {
public:
    /// `Clip` and `Loop` count from the next `Play`.
    AudioClip Clip;
    bool Loop = false;
    bool PlayOnCreate = false;
    /// Heard from where the object stands: at full volume up to `MinDistance` from the camera, then evenly fainter
    /// until `MaxDistance`.
    bool Spatial = false;
    float MinDistance = 0;
    float MaxDistance = 50;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    /// From the start. Does nothing without a clip or while switched off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1; "Volume" in a template.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    Mixer::Level LevelAtListener() const;

    float _volume = 1;
    double _endsAt = 0;
    Mixer::Voice _voice = 0;
};

}  // namespace quelora
