// The old files' one reading and their one move aside: the only file calls of the program's
// own left beside SQLite's.
#include "store/OldFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

OldFile ReadOldFile(const std::string& folder, const char* name, std::size_t cap) {
    OldFile file;
    const std::string path = folder + "/" + name;
    // Non-blocking, so that a pipe in the file's place cannot hold the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return file;
        file.state = error == ELOOP ? OldFile::State::Bad : OldFile::State::Failed;
        file.reason = error == ELOOP ? "通常のファイルではありません" : std::strerror(error);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > cap) {
        file.state = OldFile::State::Bad;
        file.reason =
            S_ISREG(info.st_mode) ? "ファイルが大きすぎます" : "通常のファイルではありません";
        ::close(fd);
        return file;
    }
    file.contents.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < file.contents.size()) {
        const ssize_t n = ::read(fd, file.contents.data() + got, file.contents.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.state = OldFile::State::Failed;
            file.reason = std::strerror(errno);
            ::close(fd);
            return file;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.contents.resize(got);
    ::close(fd);
    file.state = OldFile::State::Read;
    return file;
}

void MoveImported(const std::string& folder, const char* name) {
    const std::string from = folder + "/" + name;
    std::string to = from + ".imported";
    struct stat info {};
    for (int n = 2; ::lstat(to.c_str(), &info) == 0; ++n)
        to = from + ".imported-" + std::to_string(n);
    // Replaces nothing: the name was free a moment ago, and a link in its place is renamed,
    // never followed.
    static_cast<void>(::rename(from.c_str(), to.c_str()));
}

} // namespace store
