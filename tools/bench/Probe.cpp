/*
 * Starts a neighbouring program as a child process and reads its memory from outside while it
 * stands still. A stop of the child counts as a checkpoint: waitpid reports it, the figures are
 * then read from /proc, and SIGCONT sends the child on to the next one.
 */
#include "bench/Probe.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quelora {

Probe::Probe(const std::string& program, std::vector<std::string> arguments) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    if (posix_spawn(&_process, path.c_str(), nullptr, nullptr, words.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + path);
    }
    WaitForCheckpoint();
}

Probe::~Probe() {
    if (_process == 0) return;
    // SIGKILL ends a stopped process too, and the wait reaps it, so that no zombie stays behind.
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

void Probe::RunToNextCheckpoint() {
    kill(_process, SIGCONT);
    WaitForCheckpoint();
}

void Probe::WaitForCheckpoint() {
    int status = 0;
    if (waitpid(_process, &status, WUNTRACED) == _process && WIFSTOPPED(status)) return;
    // The child is reaped by now and its number may be given to another process, which the
    // destructor must not kill.
    _process = 0;
    throw std::runtime_error("a process ended before it was measured");
}

double Probe::ReadMegabytes(const std::string& heading) const {
    std::ifstream status(fmt::format("/proc/{}/status", _process));
    // Leaves the stream just behind the heading, so that the next word is its number, in kB.
    for (std::string word; status >> word && word != heading;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace quelora
