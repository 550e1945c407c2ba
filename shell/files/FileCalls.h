// The system calls the program's files share: an error's words, a write of all of a text, and
// whether a file in the folder is a regular one of this user's.
#pragma once

#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace shell::files {

// The words for an error number, taken where the call failed: a later call may change errno.
inline QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes all of `text`; the error number when it cannot (ENOSPC for a disk that takes nothing).
inline int WriteAll(int fd, const char* text, std::size_t size, std::size_t& done) {
    done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, text + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

inline bool IsOurRegularFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace shell::files
