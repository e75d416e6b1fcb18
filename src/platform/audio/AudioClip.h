#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace quelora {

class DataNode;

/// Names a sound among the resources: cheap to copy, and possibly empty. Nothing is decoded until it is played.
class AudioClip {
public:
    AudioClip() = default;

    /// The sound at a resource path, such as "Sound/Effects/Wood".
    static Result<AudioClip> Find(const std::string& path);
    /// Every sound below a folder of the resources, in the order of their paths.
    static std::vector<AudioClip> LoadAll(std::string_view folder);
    /// In a template a clip is its resource path.
    static AudioClip FromData(const DataNode& node);

    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const { return _path; }
    std::string File() const;
    /// Music is read from its file while it plays; an effect is held in memory.
    bool IsStreamed() const { return _streamed; }
    /// In seconds; 0 when it is empty or its file is damaged. Needs no sound device.
    double Length() const;

private:
    AudioClip(std::string path, bool streamed) : _path(std::move(path)), _streamed(streamed) {}

    std::string _path;
    bool _streamed = false;
};

}  // namespace quelora
