/* A slow disk for trying the tests by hand: preloaded (LD_PRELOAD), it makes every fsync,
   fdatasync and syncfs wait TAMORE_SYNC_DELAY_MS milliseconds before it syncs. No test runs
   with it. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef int (*SyncFunction)(int);

static void WaitTheDelay(void) {
    const char* text = getenv("TAMORE_SYNC_DELAY_MS");
    const long ms = text ? strtol(text, NULL, 10) : 0;
    if (ms <= 0)
        return;
    const int saved = errno;
    struct timespec left = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    errno = saved;
}

static int CallTheReal(const char* name, int fd) {
    /* Through a copy: ISO C has no cast from an object pointer to a function pointer. */
    void* symbol = dlsym(RTLD_NEXT, name);
    SyncFunction real = NULL;
    memcpy(&real, &symbol, sizeof real);
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(fd);
}

int fsync(int fd) {
    WaitTheDelay();
    return CallTheReal("fsync", fd);
}

int fdatasync(int fd) {
    WaitTheDelay();
    return CallTheReal("fdatasync", fd);
}

int syncfs(int fd) {
    WaitTheDelay();
    return CallTheReal("syncfs", fd);
}
