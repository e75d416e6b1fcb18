#pragma once

#include <cerrno>

#include "platform/storage/FileCalls.h"

namespace quelora {

/// While it lives, one of the system calls that writes are made of fails as on a full disk.
class FailingStorage {
public:
    /// How many calls a write takes when the disk accepts all its bytes at once.
    static constexpr int CALLS_OF_A_WRITE = 5;

    /// Counts the calls from now on, from 0.
    explicit FailingStorage(int failingCall) : _callsLeft(failingCall), _before(FileCalls::Current()) {
        FileCalls& calls = FileCalls::Current();
        Intercept(calls.Create);
        Intercept(calls.Write);
        Intercept(calls.Flush);
        Intercept(calls.Rename);
        // Even a close that fails gives the file up.
        calls.Close = [this](int file) { return _before.Close(file) != 0 || FailsNow() ? -1 : 0; };
    }
    FailingStorage(const FailingStorage&) = delete;
    FailingStorage& operator=(const FailingStorage&) = delete;
    ~FailingStorage() { FileCalls::Current() = _before; }

    bool HasFailed() const { return _callsLeft < 0; }

private:
    bool FailsNow() {
        errno = ENOSPC;
        return _callsLeft-- == 0;
    }

    void Intercept(auto& call) {
        call = [this, real = call](auto... arguments) { return FailsNow() ? -1 : real(arguments...); };
    }

    int _callsLeft;
    FileCalls _before;
};

}  // namespace quelora
