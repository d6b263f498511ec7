/*
 * Makes SQLite believe the disk is full, by putting a thin VFS in front of the default one. Open()
 * wraps each file so that its calls pass through the functions here; they hand them on to the real
 * file, except that Write() and Sync() return SQLITE_FULL while the flag is set. The flag and both
 * VFS records are global, so one FullDisk may exist at a time, and it must be created before the
 * connections it is to affect.
 */
#include "tests/engine/platform/FullDisk.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace test {

namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
bool g_full = false;

// Our file header, followed in the same allocation by the real VFS's file.
struct File {
    // Must stay the first member: SQLite holds a pointer to it, which is cast back to File.
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real();
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, size, offset);
}
int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
    // The flag is read on each call, so filling or clearing the disk also affects files that are
    // already open. Nothing is written on refusal, not even part of the data.
    if (g_full) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, size, offset);
}
// Still works on a full disk, as do reads and locks.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (g_full) return SQLITE_FULL;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// Forwarded even while full. SQLite uses these shared-memory calls for the index of its
// write-ahead log.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int remove) {
    return Real(f)->pMethods->xShmUnmap(Real(f), remove);
}

// Memory-mapped reads are switched off (version 2), so every write passes through Write().
const sqlite3_io_methods g_methods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    // SQLite calls xClose on a file whose pMethods is set, even when opening failed. It therefore
    // stays null until the real open has succeeded.
    ours->base.pMethods = nullptr;
    const int code = g_real->xOpen(g_real, name, ours->Real(), flags, outFlags);
    if (code == SQLITE_OK) ours->base.pMethods = &g_methods;
    return code;
}

}  // namespace

FullDisk::FullDisk() {
    g_real = sqlite3_vfs_find(nullptr);
    if (!g_real) throw std::runtime_error("no SQLite VFS");
    // The copy keeps the real VFS's other functions, such as deleting files and reading the clock,
    // so the changes below are limited to the name, the file size and opening.
    g_vfs = *g_real;
    g_vfs.zName = "full-disk";
    // SQLite allocates this many bytes per file, which has to cover our header and the real VFS's
    // file behind it.
    g_vfs.szOsFile = int(sizeof(File)) + g_real->szOsFile;
    g_vfs.xOpen = Open;
    // The 1 makes it the default, so connections that name no VFS pick it up.
    sqlite3_vfs_register(&g_vfs, 1);
    g_full = false;
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&g_vfs);
    // Registering the real VFS again makes it the default once more; after the removal alone,
    // SQLite would choose the new default itself.
    sqlite3_vfs_register(g_real, 1);
    g_full = false;
}

void FullDisk::Fill() {
    g_full = true;
}
void FullDisk::Clear() {
    g_full = false;
}

}  // namespace test
