#pragma once

#include <algorithm>
#include <cerrno>
#include <map>

#include "platform/storage/FileCalls.h"

namespace quelora {

/// While it lives, the system calls that files are written and read with go wrong as on a full or failing disk.
class FailingStorage {
public:
    /// How many calls a write takes when the disk accepts all its bytes at once.
    static constexpr int CALLS_OF_A_WRITE = 5;

    /// How every call of one kind goes wrong.
    enum class Fault {
        /// A write call takes half of the bytes that it is given, as one that a signal interrupts may.
        ShortWrites,
        /// A write call takes no byte and reports no error.
        WritesNothing,
        /// Reading fails, as on a bad sector.
        ReadsFail,
    };

    /// Counts the calls of writes from now on, from 0; that one fails with ENOSPC.
    explicit FailingStorage(int failingCall) : _callsLeft(failingCall), _before(FileCalls::Current()) {
        FileCalls& calls = FileCalls::Current();
        Intercept(calls.Create);
        Intercept(calls.Write);
        Intercept(calls.Flush);
        Intercept(calls.Rename);
        // Even a close that fails gives the file up.
        calls.Close = [this](int file) { return _before.Close(file) != 0 || FailsNow() ? -1 : 0; };
    }

    explicit FailingStorage(Fault fault) : _before(FileCalls::Current()) {
        FileCalls& calls = FileCalls::Current();
        if (fault == Fault::ReadsFail) {
            calls.Read = [this](int, void*, std::size_t) { return Fail(EIO); };
            return;
        }
        calls.Write = [this, fault](int file, const void* bytes, std::size_t count) {
            return fault == Fault::ShortWrites ? WriteHalf(file, bytes, count) : WriteNothing(file, count);
        };
        calls.Close = [this](int file) {
            if (_owed.contains(file) && _owed[file] > 0) _hasLostBytes = true;
            _owed.erase(file);
            return _before.Close(file);
        };
    }

    FailingStorage(const FailingStorage&) = delete;
    FailingStorage& operator=(const FailingStorage&) = delete;
    ~FailingStorage() { FileCalls::Current() = _before; }

    bool HasFailed() const { return _hasFailed; }
    /// Whether a file was closed before all the bytes of its first write call had reached it.
    bool HasLostBytes() const { return _hasLostBytes; }
    /// Whether a file that had taken nothing was asked again.
    bool WasAskedAgain() const { return _wasAskedAgain; }

private:
    bool FailsNow() {
        if (_callsLeft-- != 0) return false;
        Fail(ENOSPC);
        return true;
    }

    long Fail(int error) {
        _hasFailed = true;
        errno = error;
        return -1;
    }

    void Intercept(auto& call) {
        call = [this, real = call](auto... arguments) { return FailsNow() ? -1 : real(arguments...); };
    }

    long WriteHalf(int file, const void* bytes, std::size_t count) {
        _owed.try_emplace(file, count);
        _hasFailed = _hasFailed || count > 1;
        const long written = _before.Write(file, bytes, std::max<std::size_t>(1, count / 2));
        if (written > 0) _owed[file] -= written;
        return written;
    }

    long WriteNothing(int file, std::size_t count) {
        _hasFailed = true;
        // Ends a write that would otherwise take nothing for ever.
        if (!_owed.try_emplace(file, count).second) {
            _wasAskedAgain = true;
            return Fail(EIO);
        }
        return 0;
    }

    int _callsLeft = -1;
    FileCalls _before;
    /// By open file that has been written to: the bytes of its first write call that have not reached it yet.
    std::map<int, std::size_t> _owed;
    bool _hasFailed = false, _hasLostBytes = false, _wasAskedAgain = false;
};

}  // namespace quelora
