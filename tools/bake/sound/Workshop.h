#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Signal.h"
#include "platform/base/Result.h"

namespace quelora::sound {

/// A piece of music as FluidSynth played it. The channels go on past `Seconds` while the last notes die away.
struct Performance {
    Signal Left, Right;
    double Seconds = 0;
};

/// Runs abc2midi, FluidSynth and SoX, and keeps what passes between them in a folder that goes when it does.
class Workshop {
public:
    Workshop(std::filesystem::path soundBank, std::filesystem::path scratchFolder);
    Workshop(const Workshop&) = delete;
    ~Workshop();

    /// A failure starts with the line of the score that it is about: "12: Bar 3 has 5 time units".
    Result<Performance> Perform(const std::string& score, bool inHall) const;

    /// The file's extension decides its format.
    Result<> Save(const std::vector<Signal>& channels, const std::filesystem::path& file) const;
    Result<std::vector<Signal>> Load(const std::filesystem::path& file, std::size_t channelCount) const;

private:
    /// Gives what the program printed.
    Result<std::string> Run(std::vector<std::string> command) const;

    std::filesystem::path _soundBank;
    std::filesystem::path _scratch;
};

/// Empty when the file cannot be read.
std::string ContentOf(const std::filesystem::path& file);

}  // namespace quelora::sound
