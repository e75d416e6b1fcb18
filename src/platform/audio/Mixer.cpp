/*
 * Plays sounds through SDL_mixer. While `device` is null, `Play` only raises its event and returns
 * 0; once `Open` has filled it, streamed clips go to the single music stream and the others to one
 * of 24 channels. Loaded effects stay cached by path until the device closes. Both kinds take
 * their voices from one growing counter, so a voice whose channel has passed to another sound
 * matches nothing and cannot disturb it.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "platform/base/LateFunction.h"
#include "platform/base/Log.h"
#include "platform/base/RunState.h"

namespace quelora {
namespace {

constexpr auto LIBRARY = "libSDL2_mixer-2.0.so.0";
LATE_FUNCTION(LIBRARY, Mix_AllocateChannels);
LATE_FUNCTION(LIBRARY, Mix_CloseAudio);
LATE_FUNCTION(LIBRARY, Mix_FreeChunk);
LATE_FUNCTION(LIBRARY, Mix_FreeMusic);
LATE_FUNCTION(LIBRARY, Mix_HaltChannel);
LATE_FUNCTION(LIBRARY, Mix_LoadMUS);
LATE_FUNCTION(LIBRARY, Mix_LoadWAV);
LATE_FUNCTION(LIBRARY, Mix_OpenAudio);
LATE_FUNCTION(LIBRARY, Mix_Pause);
LATE_FUNCTION(LIBRARY, Mix_PauseMusic);
LATE_FUNCTION(LIBRARY, Mix_PlayChannel);
LATE_FUNCTION(LIBRARY, Mix_PlayMusic);
LATE_FUNCTION(LIBRARY, Mix_Playing);
LATE_FUNCTION(LIBRARY, Mix_Quit);
LATE_FUNCTION(LIBRARY, Mix_Resume);
LATE_FUNCTION(LIBRARY, Mix_ResumeMusic);
LATE_FUNCTION(LIBRARY, Mix_SetPanning);
LATE_FUNCTION(LIBRARY, Mix_Volume);
LATE_FUNCTION(LIBRARY, Mix_VolumeMusic);

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// 23 ms: a tap still sounds at once, and a busy machine does not crackle.
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 24;
constexpr int ALL_CHANNELS = -1;
constexpr int FOR_EVER = -1;
constexpr float FULL_SIDE = 255;

// A volume of 0.5 gives 64 of the library's 128 steps, and 0.001 gives 1.
int MixVolume(Mixer::Level level) {
    // Upwards, so that only a volume of 0 is silent.
    return static_cast<int>(std::ceil(level.Volume * MIX_MAX_VOLUME));
}

void SetChannelLevel(int channel, Mixer::Level level) {
    // At a pan of 0.5 the left side gets 0.5, so 127, and the right 1.5, held at 1, so 255.
    // Panning thus only lowers the far side and never raises the near one.
    const auto side = [](float share) { return static_cast<Uint8>(FULL_SIDE * std::clamp(share, 0.0f, 1.0f)); };
    Mix_Volume(channel, MixVolume(level));
    Mix_SetPanning(channel, side(1 - level.Pan), side(1 + level.Pan));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Warning("The sound {} cannot be played: {}", clip.Path(), Mix_GetError());
}

/// The open device, and what is playing on it.
class Device {
public:
    // The count must match the size of `_voices`, which is indexed by channel.
    Device() { Mix_AllocateChannels(CHANNEL_COUNT); }
    Device(const Device&) = delete;

    // Music and chunks are freed while the mixer is still open. The audio subsystem that `Open`
    // started goes last, since the mixer runs on top of it.
    ~Device() {
        StopMusic();
        for (const auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mixer::Voice PlayMusic(const AudioClip& clip, Mixer::Level level, bool loop) {
        StopMusic();
        _music = Mix_LoadMUS(clip.File().c_str());
        // The music volume is a setting of the whole mixer, so it is set before the start;
        // otherwise the new clip would begin at the level of the last one.
        Mix_VolumeMusic(MixVolume(level));
        if (!_music || Mix_PlayMusic(_music, loop ? FOR_EVER : 0) < 0) ReportUnplayable(clip);
        return _musicVoice = ++_lastVoice;
    }

    Mixer::Voice PlayEffect(const AudioClip& clip, Mixer::Level level, bool loop) {
        const auto [chunk, isNew] = _chunks.try_emplace(clip.Path());
        // A failed load leaves a null chunk in the cache, so a damaged file is reported once and
        // later plays return 0 without reading it again.
        if (isNew) chunk->second = Mix_LoadWAV(clip.File().c_str());
        if (isNew && !chunk->second) ReportUnplayable(clip);
        if (!chunk->second) return 0;

        const int channel = TakeChannel();
        SetChannelLevel(channel, level);
        Mix_PlayChannel(channel, chunk->second, loop ? FOR_EVER : 0);
        // Overwriting the entry is what retires the voice that held this channel before.
        return _voices[channel] = ++_lastVoice;
    }

    void SetLevel(Mixer::Voice voice, Mixer::Level level) {
        if (voice == _musicVoice) Mix_VolumeMusic(MixVolume(level));
        if (const auto channel = ChannelOf(voice)) SetChannelLevel(*channel, level);
    }

    void Stop(Mixer::Voice voice) {
        if (voice == _musicVoice) StopMusic();
        // The entry stays after the halt, so stopping the same voice twice merely halts a silent
        // channel.
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    // Voice 0 must not be asked for, as it would match a channel that has not been used yet.
    // `Mixer` turns it away before calling the device.
    std::optional<int> ChannelOf(Mixer::Voice voice) const {
        const auto found = std::ranges::find(_voices, voice);
        return found == _voices.end() ? std::nullopt : std::optional<int>(found - _voices.begin());
    }

    /// When all are busy, the oldest sound gives way.
    int TakeChannel() {
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        // Voices only grow, so the smallest belongs to the sound that started first: of 5, 9 and
        // 7, the channel of 5 is taken. No entry is 0 here, because every channel is busy and so
        // has been given a voice.
        const int oldest = *ChannelOf(std::ranges::min(_voices));
        Mix_HaltChannel(oldest);
        return oldest;
    }

    void StopMusic() {
        // Freeing also halts music that is playing, and null is accepted. Clearing the pointer
        // afterwards keeps the destructor or the next clip from freeing it twice.
        Mix_FreeMusic(_music);
        _music = nullptr;
    }

    std::map<std::string, Mix_Chunk*> _chunks;
    std::array<Mixer::Voice, CHANNEL_COUNT> _voices{};
    Mix_Music* _music = nullptr;
    Mixer::Voice _musicVoice = 0;
    Mixer::Voice _lastVoice = 0;
};

auto& device = RunState<std::unique_ptr<Device>>();

}  // namespace

void Mixer::Open() {
    if (device) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES) == 0) {
            device = std::make_unique<Device>();
            return;
        }
        // Gives back the subsystem when only the mixer failed; after a success the destructor of
        // `Device` does it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
}

void Mixer::Close() {
    device.reset();
}

bool Mixer::IsOpen() {
    return device != nullptr;
}

Mixer::Voice Mixer::Play(const AudioClip& clip, Level level, bool loop) {
    Played().Raise(clip, level);
    if (!device) return 0;
    return clip.IsStreamed() ? device->PlayMusic(clip, level, loop) : device->PlayEffect(clip, level, loop);
}

void Mixer::SetLevel(Voice voice, Level level) {
    if (device && voice) device->SetLevel(voice, level);
}

void Mixer::Stop(Voice voice) {
    if (device && voice) device->Stop(voice);
}

void Mixer::SetPaused(bool paused) {
    if (!device) return;
    if (paused) {
        // Paused channels still count as playing, so `TakeChannel` does not take them for free
        // ones.
        Mix_Pause(ALL_CHANNELS);
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_CHANNELS);
        Mix_ResumeMusic();
    }
}

Event<const AudioClip&, Mixer::Level>& Mixer::Played() {
    static Event<const AudioClip&, Level> played;
    return played;
}

}  // namespace quelora
