// The folder's checks, with lstat so that a link is seen as one, never followed.
#include "store/StateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

std::string Home() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

// Makes `path` 0700 when it is missing, its missing parents first.
int MakeFolders(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0)
        if (const int error = MakeFolders(path.substr(0, slash)); error != 0)
            return error;
    if (::mkdir(path.c_str(), 0700) != 0)
        return errno == EEXIST ? 0 : errno;
    // The umask may have taken bits off; never adds any.
    return ::chmod(path.c_str(), 0700) == 0 ? 0 : errno;
}

} // namespace

std::string DefaultFolder() {
    // A relative value is invalid by the XDG rules and is ignored.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/tamore";
    return Home() + "/.local/state/tamore";
}

FolderCheck PrepareFolder(const std::string& folder) {
    if (folder.empty() || folder[0] != '/')
        return {FolderState::Failed, ENOENT};
    if (const int error = MakeFolders(folder); error != 0)
        return {FolderState::Failed, error};
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return {FolderState::Failed, errno};
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)
        return {FolderState::Refused, 0};
    return {FolderState::Ready, 0};
}

} // namespace store
