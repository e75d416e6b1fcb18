#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quelora {

/// A process that is watched from outside as it goes from one `Checkpoint` to the next. It ends with this object.
class Probe {
public:
    /// Starts a program that lies beside this one, and waits for its first checkpoint.
    Probe(const std::string& program, std::vector<std::string> arguments);
    Probe(const Probe&) = delete;
    ~Probe();

    void RunToNextCheckpoint();

    /// Resident memory.
    double Megabytes() const { return ReadMegabytes("VmRSS:"); }
    double PeakMegabytes() const { return ReadMegabytes("VmHWM:"); }

private:
    void WaitForCheckpoint();
    double ReadMegabytes(const std::string& heading) const;

    pid_t _process = 0;
};

}  // namespace quelora
