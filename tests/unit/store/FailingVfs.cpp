// Every method forwards to the real VFS and file; only xOpen and xWrite look at the failures.
#include "tests/unit/store/FailingVfs.h"

#include <cerrno>
#include <cstring>
#include <sqlite3.h>

namespace store_test {

namespace {

// Null until InstallFailingVfs has run; that function also reads it as its sign that the wrapper
// is already in place.
sqlite3_vfs* real = nullptr;
// SQLite keeps a pointer to this struct once it is registered, so it needs static storage.
sqlite3_vfs failing{};

// SQLite sees just the base, which must stay the first member: the casts from sqlite3_file* to
// File* depend on both having the same address.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

// An inner file without a method table was never opened by the real VFS, so there is nothing to
// close and the answer is success.
int Close(sqlite3_file* f) {
    return Inner(f)->pMethods ? Inner(f)->pMethods->xClose(Inner(f)) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Inner(f)->pMethods->xRead(Inner(f), b, n, o);
}
// With a writeCode set, no byte reaches the real file. errno is filled in as a failed system call
// would leave it, and LastError gives the same errnoToTell while that is not zero.
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (InjectedFailures().writeCode != 0) {
        errno = InjectedFailures().errnoToTell;
        return InjectedFailures().writeCode;
    }
    return Inner(f)->pMethods->xWrite(Inner(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) {
    return Inner(f)->pMethods->xTruncate(Inner(f), s);
}
int Sync(sqlite3_file* f, int flags) {
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* s) {
    return Inner(f)->pMethods->xFileSize(Inner(f), s);
}
int Lock(sqlite3_file* f, int l) {
    return Inner(f)->pMethods->xLock(Inner(f), l);
}
int Unlock(sqlite3_file* f, int l) {
    return Inner(f)->pMethods->xUnlock(Inner(f), l);
}
int CheckReservedLock(sqlite3_file* f, int* r) {
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), r);
}
int FileControl(sqlite3_file* f, int op, void* a) {
    return Inner(f)->pMethods->xFileControl(Inner(f), op, a);
}
int SectorSize(sqlite3_file* f) {
    return Inner(f)->pMethods->xSectorSize(Inner(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int p, int s, int e, void volatile** a) {
    return Inner(f)->pMethods->xShmMap(Inner(f), p, s, e, a);
}
int ShmLock(sqlite3_file* f, int o, int n, int flags) {
    return Inner(f)->pMethods->xShmLock(Inner(f), o, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Inner(f)->pMethods->xShmBarrier(Inner(f));
}
int ShmUnmap(sqlite3_file* f, int d) {
    return Inner(f)->pMethods->xShmUnmap(Inner(f), d);
}
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Inner(f)->pMethods->xFetch(Inner(f), o, n, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Inner(f)->pMethods->xUnfetch(Inner(f), o, p);
}

// The entries are matched by position. Version 3 tells SQLite that the table goes on past the
// shared-memory methods to Fetch and Unfetch.
const sqlite3_io_methods methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

// SQLite calls xClose after a failed open too if pMethods is set, so it is cleared first and
// filled in only once the real open succeeds. An injected failure returns before the real VFS is
// asked.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<File*>(file);
    wrapper->base.pMethods = nullptr;
    if (InjectedFailures().openErrno != 0) {
        errno = InjectedFailures().openErrno;
        return SQLITE_CANTOPEN;
    }
    // The real file lives in the same allocation, directly behind the wrapper, in the room
    // szOsFile reserves.
    wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    const int code = real->xOpen(real, name, wrapper->inner, flags, outFlags);
    if (code == SQLITE_OK)
        wrapper->base.pMethods = &methods;
    return code;
}

// The real VFS is passed as the first argument, here and in the calls below, because its methods
// may read their own pAppData through it.
int Delete(sqlite3_vfs*, const char* name, int sync) {
    return real->xDelete(real, name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
    return real->xRandomness(real, n, out);
}
int Sleep(sqlite3_vfs*, int us) {
    return real->xSleep(real, us);
}
int CurrentTime(sqlite3_vfs*, double* t) {
    return real->xCurrentTime(real, t);
}
// errnoToTell wins over errno: with openErrno 13 and errnoToTell 0 a failed open reports 13, with
// errnoToTell 28 it reports 28.
int LastError(sqlite3_vfs*, int, char*) {
    return InjectedFailures().errnoToTell != 0 ? InjectedFailures().errnoToTell : errno;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) {
    return real->xCurrentTimeInt64(real, t);
}

} // namespace

// One instance serves the whole process, so a failure set through the reference stays in force
// until it is changed back.
Failures& InjectedFailures() {
    static Failures failures;
    return failures;
}

// Calls after the first do nothing. Without that check, the lookup would find this wrapper as the
// default and every forwarded call would recurse into itself.
void InstallFailingVfs() {
    if (real)
        return;
    sqlite3_initialize();
    real = sqlite3_vfs_find(nullptr);
    // Fields not replaced below, such as mxPathname and the extension loading calls, keep the real
    // VFS's values.
    failing = *real;
    // Version 2 is the first with xCurrentTimeInt64 and leaves out the system call overrides of
    // version 3.
    failing.iVersion = 2;
    // SQLite allocates this many bytes per file: a 16-byte File and a real size of 120 would give
    // 136.
    failing.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    failing.zName = "tamore-failing";
    failing.xOpen = Open;
    failing.xDelete = Delete;
    failing.xAccess = Access;
    failing.xFullPathname = FullPathname;
    failing.xRandomness = Randomness;
    failing.xSleep = Sleep;
    failing.xCurrentTime = CurrentTime;
    failing.xGetLastError = LastError;
    failing.xCurrentTimeInt64 = CurrentTimeInt64;
    failing.pAppData = nullptr;
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&failing, 1);
}

} // namespace store_test
