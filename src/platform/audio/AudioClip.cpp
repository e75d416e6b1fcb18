/*
 * Finds sounds among the resources by trying two file endings, and measures how long they last.
 * The ending that matched becomes the clip's streamed flag, which later rebuilds the file name and
 * picks the decoder for the length. Lengths are kept by path in `knownLengths`, so asking again
 * does not open the file.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_audio.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <map>

#include "platform/base/RunState.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

auto& knownLengths = RunState<std::map<std::string, double>>();

std::string_view Extension(bool streamed) {
    return streamed ? ".ogg" : ".wav";
}

double VorbisLength(const std::string& file) {
    stb_vorbis* stream = stb_vorbis_open_filename(file.c_str(), nullptr, nullptr);
    if (!stream) return 0;
    const double seconds = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return seconds;
}

double WaveLength(const std::string& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) return 0;
    SDL_FreeWAV(samples);
    // Bytes become bits, then samples, then seconds: 176400 bytes of 16-bit stereo at 44100 Hz
    // give 1411200 / 16 / 2 / 44100 = 1. Starting from 8.0 keeps every step in floating point.
    return 8.0 * bytes / SDL_AUDIO_BITSIZE(format.format) / format.channels / format.freq;
}

}  // namespace

Result<AudioClip> AudioClip::Find(const std::string& path) {
    // `.wav` is tried first, so a path that has both files is found as an effect.
    for (const bool streamed : {false, true}) {
        if (Resources::Exists(path, Extension(streamed))) return AudioClip(path, streamed);
    }
    return Failure("unknown sound " + path);
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    std::vector<AudioClip> clips;
    for (const bool streamed : {false, true}) {
        for (const std::string& path : Resources::List(folder, Extension(streamed))) clips.push_back({path, streamed});
    }
    std::ranges::sort(clips, {}, &AudioClip::Path);
    return clips;
}

AudioClip AudioClip::FromData(const DataNode& node) {
    const auto clip = Find(node.AsString());
    if (!clip) node.Fail(clip.error());
    return clip.value_or(AudioClip());
}

std::string AudioClip::File() const {
    return Resources::FileOf(_path, Extension(_streamed));
}

double AudioClip::Length() const {
    if (!*this) return 0;
    const auto [known, isNew] = knownLengths.try_emplace(_path);
    // A failed reading is stored as 0 as well, so a damaged file is not tried again.
    if (isNew) known->second = _streamed ? VorbisLength(File()) : WaveLength(File());
    return known->second;
}

}  // namespace quelora
