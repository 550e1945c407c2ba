// fork and exec, and the /proc files of the program's threads.
#include "Process.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace measure {

namespace {

// The number after `key` in a /proc status file; 0 when it is missing.
long StatusField(const std::string& file, const std::string& key) {
    // The key must start the line, so "voluntary_ctxt_switches:" does not match inside the
    // "nonvoluntary" line. atol skips the blanks after the key and stops at the unit: "VmRSS:
    // 2048 kB" gives 2048, which ResidentMiB turns into 2.0.
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + key.size());
    return 0;
}

} // namespace

Program::Program(const std::string& path, int scale, const std::vector<std::string>& arguments) {
    if (!state_.Valid())
        throw std::runtime_error("cannot make the folders for saved state and data");
    const auto variables = state_.Variables();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // From here on only the child's copy of the environment changes; the measuring program
        // keeps its own.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_SCALE_FACTOR", std::to_string(scale).c_str(), 1);
        for (const auto& [name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        // Reached only if execv failed. _exit ends the child without running the exit handlers or
        // flushing the stream buffers it copied from the parent.
        _exit(127);
    }
}

Program::~Program() {
    Kill();
}

// waitpid with WNOHANG returns 0 while the child lives and its pid once it has ended. That also
// reaps it, after which the pid may be given to another process, so reaped_ stops later waits and
// kills.
bool Program::Running() {
    if (reaped_)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_)
        reaped_ = true;
    return !reaped_;
}

// The figures are totals since each thread started, summed over the threads that exist now. If the
// task folder cannot be opened, the loop does not run and both stay 0.
Usage Program::ReadUsage() const {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        // schedstat's first figure is the time on a CPU in nanoseconds, finer than stat's ticks.
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            usage.cpuMs += nanoseconds / 1e6;
        const std::string status = (task.path() / "status").string();
        usage.switches += StatusField(status, "voluntary_ctxt_switches:") +
                          StatusField(status, "nonvoluntary_ctxt_switches:");
    }
    return usage;
}

double Program::PeakMiB() const {
    return static_cast<double>(StatusField("/proc/" + std::to_string(pid_) + "/status", "VmHWM:")) /
           1024.0;
}

double Program::ResidentMiB() const {
    return static_cast<double>(StatusField("/proc/" + std::to_string(pid_) + "/status", "VmRSS:")) /
           1024.0;
}

// May be called repeatedly, and the destructor calls it too. The pid_ test matters because kill
// with -1 would signal every process the user may signal. The wait after the signal leaves no
// zombie behind.
void Program::Kill() {
    if (pid_ <= 0 || reaped_)
        return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
}

} // namespace measure
