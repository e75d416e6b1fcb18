#pragma once

#include <cstddef>
#include <functional>

namespace quelora {

/// The system calls that `Files::Write` is made of, and the one that `Files::Read` reads with, so that a test can make
/// each one fail as a full or failing disk would. Like the real ones they return -1 and set `errno`.
struct FileCalls {
    /// The real calls.
    FileCalls();

    /// The calls in use; the real ones again when the game stops.
    static FileCalls& Current();

    std::function<int(const char* path)> Create;
    std::function<long(int file, const void* bytes, std::size_t count)> Write;
    std::function<int(int file)> Flush;
    std::function<int(int file)> Close;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<long(int file, void* bytes, std::size_t count)> Read;
};

}  // namespace quelora
