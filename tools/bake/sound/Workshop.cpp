/*
 * Turns scores into sound and moves signals to and from sound files by running other programs.
 * Data passes through files with fixed names in the scratch folder: a step writes its input there,
 * Run waits for the program, and the result is read back. Calls on one folder must therefore
 * follow one another, since each overwrites what the last one left.
 */
#include "bake/sound/Workshop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "bake/sound/MidiLength.h"
#include "platform/storage/Files.h"

namespace quelora::sound {
namespace {

std::vector<Signal> SplitChannels(const std::string& bytes, std::size_t channelCount) {
    std::vector<Signal> channels(channelCount, Signal(bytes.size() / sizeof(float) / channelCount));
    // The samples come interleaved: with two channels, sample 5 goes to channel 1 at index 2. An
    // incomplete last frame is dropped, so 20 bytes of stereo give two samples a side. An empty
    // text gives empty channels.
    for (std::size_t i = 0; i < channels[0].size() * channelCount; ++i) {
        std::memcpy(&channels[i % channelCount][i / channelCount], &bytes[i * sizeof(float)], sizeof(float));
    }
    return channels;
}

// abc2midi succeeds whatever it finds, and a mere warning of its, such as a short bar, puts the voices out of step.
Result<> FirstComplaint(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        int number = 1, textStart = 0;
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        // "Warning in line-char 12-4 : Bar 3 is short" gives 12 and the text after the colon. A
        // line of another form leaves textStart at 0 and is reported whole.
        std::sscanf(line.c_str(), "%*s in line-char %d-%*d : %n", &number, &textStart);
        return Failure(fmt::format("{}: {}", number, line.substr(textStart)));
    }
    return {};
}

}  // namespace

std::string ContentOf(const std::filesystem::path& file) {
    return Files::Read(file, std::numeric_limits<std::size_t>::max()).value_or("");
}

Workshop::Workshop(std::filesystem::path soundBank, std::filesystem::path scratchFolder)
    : _soundBank(std::move(soundBank)), _scratch(std::move(scratchFolder)) {
    // A folder that cannot be made shows as a failure of the first program that is run.
    std::error_code ignored;
    std::filesystem::create_directories(_scratch, ignored);
}

// Everything in the folder goes, including what was there before, so it must be a folder that
// nothing else needs. A copy would remove it under the original's feet, which is why copying is
// deleted.
Workshop::~Workshop() {
    std::error_code ignored;
    std::filesystem::remove_all(_scratch, ignored);
}

Result<Performance> Workshop::Perform(const std::string& score, bool inHall) const {
    const std::string abc = _scratch / "score.abc", midi = _scratch / "score.mid", raw = _scratch / "score.raw";
    const auto aboutWholeScore = [](const std::string& reason) { return "1: " + reason; };
    // The temporary stream closes at the end of this statement, so the score is on disk before
    // abc2midi opens it.
    std::ofstream(abc) << score;
    const auto compiled = Run({"abc2midi", abc, "-o", midi}).map_error(aboutWholeScore).and_then(FirstComplaint);
    if (!compiled) return Failure(compiled.error());
    const auto seconds = MidiLength(ContentOf(midi));
    if (!seconds) return Failure(aboutWholeScore(seconds.error()));

    // The rate, the raw format and the float samples must agree with what SplitChannels and the
    // rest of the code expect, since a raw file has no header to tell them.
    const auto played = Run({"fluidsynth", "-niq",
                             "-f",         "/dev/null",
                             "-r",         std::to_string(SAMPLE_RATE),
                             "-C0",        inHall ? "-R1" : "-R0",
                             "-o",         "synth.reverb.room-size=0.6",
                             "-o",         "synth.reverb.damp=0.4",
                             "-T",         "raw",
                             "-O",         "float",
                             "-F",         raw,
                             _soundBank,   midi});
    if (!played) return Failure(aboutWholeScore(played.error()));
    auto channels = SplitChannels(ContentOf(raw), 2);
    return Performance{std::move(channels[0]), std::move(channels[1]), *seconds};
}

Result<> Workshop::Save(const std::vector<Signal>& channels, const std::filesystem::path& file) const {
    // Interleaves the channels, one sample of each in turn. The first channel sets the length, so
    // the others must be at least as long.
    Signal woven;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Signal& channel : channels) woven.push_back(channel[i]);
    }
    // SoX takes the sample format of this headerless file from its extension: 32-bit floats. The
    // rate and the channel count have to be given as options.
    const std::string raw = _scratch / "out.f32";
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<char*>(woven.data()), woven.size() * sizeof(float));
    const bool compressed = file.extension() == ".ogg";
    // -R and -D make the same bytes every time.
    return Run({"sox", "-R", "-D", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channels.size()), raw,
                compressed ? "-C4" : "-b16", file})
        .map([](const std::string&) {});
}

Result<std::vector<Signal>> Workshop::Load(const std::filesystem::path& file, std::size_t channelCount) const {
    const std::string raw = _scratch / "in.f32";
    // Options that stand before the output file apply to it, so SoX converts the rate and the
    // channel count here. The result is read only if SoX succeeded.
    return Run({"sox", file, "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(channelCount), raw})
        .map([&](const std::string&) { return SplitChannels(ContentOf(raw), channelCount); });
}

Result<std::string> Workshop::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    // These pointers reach into the strings of `command`, which must stay unchanged until the
    // program has been started. The null pointer marks the end of the list.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = _scratch / "output.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output goes to the log first and standard error is then made a copy of it. The
    // other way round, errors would go to the parent's output and be missing from the log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) return Failure(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    int status = 0;
    // The wait also ensures that the log is complete before it is read. A status other than 0
    // covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) < 0 || status != 0) return Failure(command[0] + " failed: " + ContentOf(log));
    return ContentOf(log);
}

}  // namespace quelora::sound
