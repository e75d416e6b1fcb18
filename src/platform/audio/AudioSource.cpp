/*
 * Turns a component's settings into playing sounds. Starting one works out its end on the game's
 * clock and hands the clip to the mixer, whose voice is kept for later level changes and for
 * stopping. A spatial source computes its level from the main camera again on each frame while it
 * plays.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

/// How far to one side a sound goes at most, and at what distance: never so far that one ear loses it.
constexpr float WIDEST_PAN = 0.5f;
constexpr float WIDEST_PAN_DISTANCE = 10;

}  // namespace

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip)("Volume", _volume)("Loop", Loop)("PlayOnCreate", PlayOnCreate);
    fields("Spatial", Spatial)("MinDistance", MinDistance)("MaxDistance", MaxDistance);
}

void AudioSource::OnCreate() {
    if (PlayOnCreate) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnFrame() {
    if (Spatial && IsPlaying()) Mixer::SetLevel(_voice, LevelAtListener());
}

void AudioSource::Play() {
    Stop();
    // Not IsActive, which is still false inside OnCreate.
    if (!Clip || !IsEnabled() || !Object().IsActive()) return;
    // An endless end time keeps `IsPlaying` true until `Stop` sets it back to 0.
    _endsAt = Loop ? std::numeric_limits<double>::infinity() : Time::Now() + Clip.Length();
    _voice = Mixer::Play(Clip, LevelAtListener(), Loop);
}

void AudioSource::Stop() {
    // The voice is cleared as it is handed over, so a second stop passes 0, which the mixer
    // ignores.
    Mixer::Stop(std::exchange(_voice, 0));
    _endsAt = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::Now() < _endsAt;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Mixer::SetLevel(_voice, LevelAtListener());
}

Mixer::Level AudioSource::LevelAtListener() const {
    const Camera* camera = Camera::Main();
    if (!Spatial || !camera) return {_volume};
    const Vec2 offset = Object().Position() - camera->Object().Position();
    const float distance = std::hypot(offset.x, offset.y);
    if (distance <= MinDistance) return {_volume};
    if (distance >= MaxDistance) return {0};
    // With distances of 0 and 50 and a volume of 1, a source 20 to the right gets 30 / 50 = 0.6
    // and a pan of 0.5. The two returns above also keep the divisor above 0.
    return {_volume * (MaxDistance - distance) / (MaxDistance - MinDistance),
            WIDEST_PAN * std::clamp(offset.x / WIDEST_PAN_DISTANCE, -1.0f, 1.0f)};
}

}  // namespace quelora
