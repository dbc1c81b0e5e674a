// SPDX-License-Identifier: GPL-3.0-or-later
// A file system that passes everything through to a folder, and stops
// answering, as a network file system whose server is gone, while a control
// file exists: every call waits until it is removed.
//
//   hangfs BACKING CONTROL MOUNTPOINT [fuse options]
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// An absolute path, set once in main before fuse_main and only read afterwards, so handlers on
// several threads share it without a lock.
static const char* backing;
static const char* control;

// Polls every 20 ms and returns as soon as stat fails for whatever reason, not just removal. The
// control file must lie outside the mount, or this stat would come back into GetAttr and wait on
// itself.
static void Hang(void)
{
    struct stat st;
    while (stat(control, &st) == 0) usleep(20000);
}

// The caller's buffer must hold PATH_MAX bytes. FUSE paths start with a slash, so "/srv/b" and
// "/x.txt" give "/srv/b/x.txt".
static void Real(char* out, const char* path)
{
    snprintf(out, PATH_MAX, "%s%s", backing, path);
}

// Declares the local array real in the calling function, so it fits only once in a scope. The wait
// comes before the handler touches the backing folder.
#define REAL(path)                                                                         \
    char real[PATH_MAX];                                                                   \
    Hang();                                                                                \
    Real(real, path)

static int GetAttr(const char* path, struct stat* st, struct fuse_file_info* fi)
{
    (void)fi;
    REAL(path);
    // lstat describes a symbolic link itself, not its target. FUSE expects failures as negative
    // errno values.
    return lstat(real, st) == 0 ? 0 : -errno;
}

static int ReadDir(const char* path, void* buf, fuse_fill_dir_t fill, off_t off,
                   struct fuse_file_info* fi, enum fuse_readdir_flags flags)
{
    (void)off, (void)fi, (void)flags;
    REAL(path);
    DIR* d = opendir(real);
    if (!d) return -errno;
    // Offset 0 passed to fill means the whole listing goes out in one call, which is why off can
    // be ignored.
    for (struct dirent* e; (e = readdir(d));) fill(buf, e->d_name, NULL, 0, 0);
    closedir(d);
    return 0;
}

static int Open(const char* path, struct fuse_file_info* fi)
{
    REAL(path);
    const int fd = open(real, fi->flags);
    if (fd < 0) return -errno;
    // Read, Write, Fsync and Truncate work on this descriptor until Release closes it.
    fi->fh = (uint64_t)fd;
    return 0;
}

static int Create(const char* path, mode_t mode, struct fuse_file_info* fi)
{
    REAL(path);
    const int fd = open(real, fi->flags, mode);
    if (fd < 0) return -errno;
    fi->fh = (uint64_t)fd;
    return 0;
}

static int Read(const char* path, char* buf, size_t size, off_t off, struct fuse_file_info* fi)
{
    (void)path;
    Hang();
    const ssize_t n = pread((int)fi->fh, buf, size, off);
    return n < 0 ? -errno : (int)n;
}

static int Write(const char* path, const char* buf, size_t size, off_t off,
                 struct fuse_file_info* fi)
{
    (void)path;
    Hang();
    // The kernel gives the end of the file for an append.
    const ssize_t n = (fi->flags & O_APPEND) ? write((int)fi->fh, buf, size)
                                             : pwrite((int)fi->fh, buf, size, off);
    return n < 0 ? -errno : (int)n;
}

static int Release(const char* path, struct fuse_file_info* fi)
{
    (void)path;
    // Does not call Hang, so a descriptor is closed even while the control file exists.
    close((int)fi->fh);
    return 0;
}

static int Fsync(const char* path, int data, struct fuse_file_info* fi)
{
    (void)path, (void)data;
    Hang();
    return fsync((int)fi->fh) == 0 ? 0 : -errno;
}

static int FsyncDir(const char* path, int data, struct fuse_file_info* fi)
{
    (void)path, (void)data, (void)fi;
    // Syncs nothing, but still waits before reporting success.
    Hang();
    return 0;
}

static int MkDir(const char* path, mode_t mode)
{
    REAL(path);
    return mkdir(real, mode) == 0 ? 0 : -errno;
}

static int Unlink(const char* path)
{
    REAL(path);
    return unlink(real) == 0 ? 0 : -errno;
}

static int Rename(const char* from, const char* to, unsigned int flags)
{
    // Plain rename cannot honour flags such as RENAME_NOREPLACE, so they are refused, and without
    // waiting.
    if (flags) return -EINVAL;
    REAL(from);
    // REAL would declare real twice, so the second path is built directly.
    char realTo[PATH_MAX];
    Real(realTo, to);
    return rename(real, realTo) == 0 ? 0 : -errno;
}

static int Truncate(const char* path, off_t size, struct fuse_file_info* fi)
{
    REAL(path);
    // fi is null when the call comes by path rather than through an open file.
    const int r = fi ? ftruncate((int)fi->fh, size) : truncate(real, size);
    return r == 0 ? 0 : -errno;
}

static int Utimens(const char* path, const struct timespec tv[2], struct fuse_file_info* fi)
{
    (void)fi;
    REAL(path);
    return utimensat(AT_FDCWD, real, tv, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : -errno;
}

static const struct fuse_operations kOperations = {
    .getattr = GetAttr,
    .mkdir = MkDir,
    .unlink = Unlink,
    .rename = Rename,
    .truncate = Truncate,
    .open = Open,
    .read = Read,
    .write = Write,
    .release = Release,
    .fsync = Fsync,
    .readdir = ReadDir,
    .fsyncdir = FsyncDir,
    .create = Create,
    .utimens = Utimens,
};

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: hangfs BACKING CONTROL MOUNTPOINT [fuse options]\n");
        return 2;
    }
    backing = realpath(argv[1], NULL);
    control = argv[2];
    if (!backing) return 2;
    // Drops the first two arguments for FUSE: "hangfs B C M -f" becomes "hangfs M -f", with argc
    // going from 5 to 3.
    argv[2] = argv[0];
    return fuse_main(argc - 2, argv + 2, &kOperations, NULL);
}
