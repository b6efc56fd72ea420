/*
 * Wraps SQLite's default file layer and passes calls on to it, with each write, sync, truncation
 * and deletion first going through one counter. When the counter reaches the armed number, the
 * call returns an error or the process ends, before the real disk is touched. The object registers
 * itself as the default layer while it lives, and the files opened through it point back to it, so
 * databases must be closed before it is destroyed. Counting a run with no fault armed tells how
 * many places there are to fail at.
 */
#pragma once
// An SQLite file layer that fails or ends the process at the Nth write, sync, truncation or deletion, for proving
// that every such failure leaves the database as it was.
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace Engine::Testing {

class FaultyDisk {
public:
    enum class Mode { Fail, Crash };

    /// Becomes the default file layer, so it must exist before the database under test is opened.
    FaultyDisk() {
        base = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps the default layer's functions for whatever is not replaced
        // below.
        vfs = *base;
        vfs.zName = "faulty";
        vfs.pAppData = this;
        // SQLite allocates this many bytes for each open file: the wrapper first, then room for
        // the real layer's own file.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FaultyDisk() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(base, 1);
    }
    // SQLite holds the address of `vfs`, and open files hold that of the disk, so a copy would not
    // be the registered one.
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// From now on, the `at`th change to the disk (counting from 1) fails or ends the process.
    void Arm(int at, Mode how) {
        faultAt = at;
        mode = how;
        count = 0;
    }
    void Disarm() { faultAt = 0; }
    int Count() const { return count; }

private:
    struct File {
        // Must stay first: SQLite passes around a pointer to this member, and Real and Disk cast
        // it back to the whole File.
        sqlite3_file base;
        sqlite3_file* real;
        FaultyDisk* disk;
    };

    // Counts even when disarmed. The fault strikes once: after Arm(3, Mode::Fail), changes 1 and 2
    // go through, 3 fails and 4 goes through again, so SQLite can still write while it rolls back.
    bool Hit() {
        ++count;
        if (faultAt == 0 || count != faultAt) return false;
        // _exit runs no destructors or exit handlers, so SQLite gets no chance to tidy up and the
        // files stay as they were at that moment.
        if (mode == Mode::Crash) ::_exit(3);
        return true;
    }

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static FaultyDisk& Disk(sqlite3_file* file) { return *reinterpret_cast<File*>(file)->disk; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FaultyDisk*>(vfs->pAppData);
        auto* wrapper = reinterpret_cast<File*>(file);
        // The real file lies in the same block, straight after the wrapper.
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        wrapper->disk = self;
        // The real layer is given its own `base`, not the `vfs` received, whose pAppData points to
        // this object.
        int code = self->base->xOpen(self->base, name, wrapper->real, flags, outFlags);
        // Null methods tell SQLite that the file is not open and has nothing to close.
        wrapper->base.pMethods = code == SQLITE_OK && wrapper->real->pMethods ? &methods : nullptr;
        return code;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* self = static_cast<FaultyDisk*>(vfs->pAppData);
        if (self->Hit()) return SQLITE_IOERR_DELETE;
        return self->base->xDelete(self->base, name, syncDir);
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        // Reports a full disk, where the other faults report I/O errors; the bytes are not
        // written.
        if (Disk(f).Hit()) return SQLITE_FULL;
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (Disk(f).Hit()) return SQLITE_IOERR_TRUNCATE;
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (Disk(f).Hit()) return SQLITE_IOERR_FSYNC;
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }

    // Version 1: no shared memory, so the database stays in rollback-journal mode.
    static inline const sqlite3_io_methods methods = {1,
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
                                                      DeviceCharacteristics};

    sqlite3_vfs* base;
    sqlite3_vfs vfs;
    // Zero means that no fault is armed, as the count is raised before it is compared.
    int faultAt = 0;
    int count = 0;
    Mode mode = Mode::Fail;
};

}  // namespace Engine::Testing
