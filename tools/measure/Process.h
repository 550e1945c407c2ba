// A program started for measuring, and what the kernel says it has used: CPU time and
// context switches summed over its threads, and its resident memory, now and at its peak.
#pragma once

#include "FreshState.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace measure {

struct Usage {
    double cpuMs = 0;  // on a CPU, all threads together
    long switches = 0; // voluntary and involuntary context switches: the wake-ups
};

class Program {
public:
    // Starts `path` with its output thrown away, on the xcb platform of the current display,
    // at Qt's scale factor `scale` (1 or 2), with empty folders of its own for saved state and
    // data, so that no run finds a game saved by an earlier one.
    Program(const std::string& path, int scale, const std::vector<std::string>& arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Running();
    Usage ReadUsage() const;
    // VmHWM: the most resident memory the program has held, in MiB.
    double PeakMiB() const;
    // VmRSS: the resident memory it holds now, in MiB.
    double ResidentMiB() const;
    // Killed outright: a close would ask its question.
    void Kill();

private:
    test_support::FreshState state_;
    pid_t pid_ = -1;
    bool reaped_ = false;
};

} // namespace measure
