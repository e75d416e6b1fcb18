/*
 * Binds the replaceable file calls to the system's own and keeps one set per run.
 */
#include "platform/storage/FileCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/base/RunState.h"

namespace quelora {
namespace {

// A leftover of the same name is emptied and reused; a symbolic link there fails.
int CreateForOwner(const char* path) {
    return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
}

}  // namespace

FileCalls::FileCalls() : Create(CreateForOwner), Write(write), Flush(fsync), Close(close), Rename(rename), Read(read) {}

FileCalls& FileCalls::Current() {
    static FileCalls& calls = RunState<FileCalls>();
    return calls;
}

}  // namespace quelora
