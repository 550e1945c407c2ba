// A wrapper of SQLite's own VFS for the store's tests: it passes every call on, but for the
// writes and the opens a test tells to fail, as a failing disk, a full one or a process out of
// file descriptors would.
#pragma once

namespace store_test {

struct Failures {
    int writeCode = 0;   // an SQLite result for every write (SQLITE_IOERR_WRITE, SQLITE_FULL)
    int openErrno = 0;   // opens fail with SQLITE_CANTOPEN and this errno (EMFILE)
    int errnoToTell = 0; // what the VFS reports as the system's error
};

// Made the default VFS on first use; what it fails is what `Failures()` says at the time.
Failures& InjectedFailures();
void InstallFailingVfs();

} // namespace store_test
