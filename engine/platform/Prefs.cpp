/*
 * Keeps a typed key-value store in memory and writes its changes through to an SQLite file. Open
 * loads the whole table into values_, and reads are answered from there. A change goes to values_
 * and unsaved_, and Flush writes the pending set in one transaction, at once or when the outermost
 * Batch ends. If the file cannot be opened or written, the store works on from memory, records the
 * reason and tries the file again on the next write. A file found unreadable at start is moved
 * aside and a new one begun.
 */
#include "engine/platform/Prefs.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PrefsCheckpointer.h"

namespace engine {

namespace {

constexpr int kBusyTimeoutMs = 2000;  // another process holding the file briefly

// What went wrong in SQLite, in the store's terms.
struct DbError {
    PrefsStatus status = PrefsStatus::Failed;
    std::string text;
    bool unreadable = false;  // the file is not a store we can read
};

DbError Classify(sqlite3* db, int code) {
    DbError error;
    // Extended codes carry the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778
    // & 0xff gives 10, SQLITE_IOERR.
    const int primary = code & 0xff;
    // db is null when SQLite could not even allocate a connection. The system error matters
    // because a full or read-only disk can surface as a plain I/O error.
    const int systemErrno = db ? sqlite3_system_errno(db) : 0;
    error.text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (systemErrno != 0) error.text += fmt::format(" ({})", std::strerror(systemErrno));
    if (primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT) {
        error.status = PrefsStatus::DiskFull;
    } else if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
               primary == SQLITE_AUTH || systemErrno == EACCES || systemErrno == EROFS ||
               systemErrno == EPERM) {
        error.status = PrefsStatus::Unwritable;
    }
    // Kept apart from the status because Open uses it to decide whether to set the file aside.
    error.unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return error;
}

std::string TimeSuffix() {
    // Milliseconds since the epoch, so files set aside at different times get different names.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

const char* ToString(PrefsStatus status) {
    switch (status) {
        case PrefsStatus::Ok:
            return "ok";
        case PrefsStatus::SetAside:
            return "set aside";
        case PrefsStatus::Unwritable:
            return "unwritable";
        case PrefsStatus::DiskFull:
            return "disk full";
        case PrefsStatus::Failed:
            return "failed";
    }
    return "?";
}

/// One open SQLite connection with the two statements that writes use.
class PrefsDatabase {
public:
    ~PrefsDatabase() {
        // The commit hook holds a raw pointer to the checkpointer, so no statement may run after
        // this. The SQLite calls below accept null, which lets a half-opened object be destroyed.
        checkpointer.reset();
        sqlite3_finalize(put);
        sqlite3_finalize(remove);
        sqlite3_close_v2(db);
    }

    // Returns SQLITE_OK or the first failing code.
    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    int Open(const std::filesystem::path& file, Durability durability) {
        int code =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Each failure returns with db still set, so the caller can pass it to Classify for the
        // message; the destructor frees what was opened.
        if (code != SQLITE_OK) return code;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // The log is folded back on another thread, not inside a commit.
        sqlite3_wal_autocheckpoint(db, 0);
        // With a write-ahead log, FULL syncs the log at every commit. NORMAL skips that, so a
        // power cut may lose the latest commits but does not damage the file.
        const char* sync = durability == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                               : "PRAGMA synchronous=NORMAL";
        for (const char* sql : {"PRAGMA journal_mode=WAL", sync,
                                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                                "value NOT NULL)"}) {
            if ((code = Exec(sql)) != SQLITE_OK) return code;
        }
        if ((code = Check()) != SQLITE_OK) return code;
        // Prepared once the table exists, because SQLite resolves table names while preparing.
        code = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1,
                                  &put, nullptr);
        if (code != SQLITE_OK) return code;
        code = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &remove, nullptr);
        if (code != SQLITE_OK) return code;
        checkpointer = std::make_unique<PrefsCheckpointer>(file);
        // Must stay after the sqlite3_wal_autocheckpoint call above, which uses the same hook slot
        // and would remove this one.
        sqlite3_wal_hook(db, &PrefsDatabase::OnCommit, checkpointer.get());
        return SQLITE_OK;
    }

    static int OnCommit(void* checkpointer, sqlite3*, const char*, int logPages) {
        static_cast<PrefsCheckpointer*>(checkpointer)->Committed(logPages);
        // An error returned from here would make the committing statement report failure although
        // its commit stands.
        return SQLITE_OK;
    }

    // A quick structural check, so that a damaged file is found at start and not mid-game.
    int Check() {
        sqlite3_stmt* check = nullptr;
        int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (code != SQLITE_OK) return code;
        // A sound file gives a single row reading "ok"; otherwise the rows describe problems, so
        // the first row decides.
        code = sqlite3_step(check);
        const bool ok =
            code == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        // Only a finished step is judged by its text; another code, such as SQLITE_BUSY, goes back
        // unchanged and is not mistaken for damage.
        if (code == SQLITE_ROW || code == SQLITE_DONE) code = ok ? SQLITE_OK : SQLITE_CORRUPT;
        sqlite3_finalize(check);
        return code;
    }

    template <class Map>
    int Load(Map& values) {
        sqlite3_stmt* all = nullptr;
        int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr);
        if (code != SQLITE_OK) return code;
        while ((code = sqlite3_step(all)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
            // The value column has no declared type, so SQLite keeps each value in the kind Put
            // bound it as, and that kind picks the type here.
            switch (sqlite3_column_type(all, 1)) {
                case SQLITE_INTEGER:
                    values[key] = int64_t(sqlite3_column_int64(all, 1));
                    break;
                case SQLITE_FLOAT:
                    values[key] = sqlite3_column_double(all, 1);
                    break;
                default:
                    // The length is passed explicitly, so a value with zero bytes inside is read
                    // whole.
                    values[key] =
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)),
                                    size_t(sqlite3_column_bytes(all, 1)));
            }
        }
        sqlite3_finalize(all);
        // On an error the map keeps the rows read so far; Open and LoadReadOnly clear it.
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    int Put(const std::string& key, const Prefs::Value& value) {
        sqlite3_reset(put);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so key and value must
        // outlive the step. The statement must not be stepped again without fresh bindings.
        sqlite3_bind_text(put, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(put, 2, *i);
        if (auto* d = std::get_if<double>(&value)) sqlite3_bind_double(put, 2, *d);
        if (auto* s = std::get_if<std::string>(&value))
            sqlite3_bind_text(put, 2, s->data(), int(s->size()), SQLITE_STATIC);
        const int code = sqlite3_step(put);
        sqlite3_reset(put);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    int Remove(const std::string& key) {
        sqlite3_reset(remove);
        sqlite3_bind_text(remove, 1, key.data(), int(key.size()), SQLITE_STATIC);
        const int code = sqlite3_step(remove);
        sqlite3_reset(remove);
        // Removing a key the table does not hold also ends in SQLITE_DONE and counts as success.
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::unique_ptr<PrefsCheckpointer> checkpointer;
};

Prefs::Prefs(std::filesystem::path file, Durability durability)
    : file_(std::move(file)), durability_(durability) {
    Open();
}

// Defined here because destroying db_ needs the complete PrefsDatabase type.
Prefs::~Prefs() = default;

void Prefs::Report(PrefsStatus status, const std::string& what) {
    status_ = status;
    lastError_ = what;
    LogError("[Prefs] {}: {} ({}); values are kept in memory", file_.string(), what,
             ToString(status));
}

void Prefs::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // The second round runs only after an unreadable file was moved away, and then creates a new
    // one. If that fails too, it is reported and not moved again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto db = std::make_unique<PrefsDatabase>();
        int code = db->Open(file_, durability_);
        if (code == SQLITE_OK) code = db->Load(values_);
        if (code == SQLITE_OK) {
            db_ = std::move(db);
            return;
        }
        // The message belongs to the connection, so it is read before the reset. The reset in turn
        // closes the file before SetAside renames it.
        const DbError error = Classify(db->db, code);
        db.reset();
        // Load may have filled in some rows before it failed.
        values_.clear();
        if (error.unreadable && attempt == 0) {
            if (SetAside(error.text)) continue;
            // SetAside has already reported why the move failed.
            return;
        }
        Report(error.status, "cannot open: " + error.text);
        if (error.status == PrefsStatus::Unwritable) LoadReadOnly();
        return;
    }
}

// The folder refuses writes but the file may still be read: start from its values.
void Prefs::LoadReadOnly() {
    std::string uri = "file:";
    for (char c : file_.string()) {
        // These characters have a meaning in a URI and would cut or change the path: "a#b" becomes
        // "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", int(static_cast<unsigned char>(c)));
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    PrefsDatabase db;
    if (sqlite3_open_v2(uri.c_str(), &db.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
            SQLITE_OK ||
        db.Load(values_) != SQLITE_OK) {
        values_.clear();
    }
}

// Moves an unreadable file, with its log, out of the way; it is never overwritten.
bool Prefs::SetAside(const std::string& why) {
    std::filesystem::path aside = file_;
    aside += ".unreadable-" + TimeSuffix();
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Report(PrefsStatus::Unwritable,
               "unreadable (" + why + ") and cannot be moved aside: " + error.message());
        return false;
    }
    // The log must follow its database, or SQLite could take it for the log of the new file under
    // the old name. Either part may be absent, so errors are ignored.
    for (const char* part : {"-wal", "-shm"}) {
        std::filesystem::path from = file_, to = aside;
        from += part, to += part;
        std::error_code missing;
        std::filesystem::rename(from, to, missing);
    }
    setAside_ = aside;
    status_ = PrefsStatus::SetAside;
    lastError_ = why;
    LogError("[Prefs] {} is unreadable ({}); moved to {} and starting afresh", file_.string(), why,
             aside.string());
    return true;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // Kinds are not converted: a key written by SetFloat gives the fallback here.
    // PlayerPrefs::TryGetInt relies on this.
    auto* value = std::get_if<int64_t>(&found->second);
    return value ? int(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    auto* value = std::get_if<double>(&found->second);
    // Every float fits a double exactly, so the value comes back as SetFloat got it.
    return value ? float(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Prefs::SetInt(std::string_view key, int value) {
    return Write(key, Value(int64_t(value)));
}
bool Prefs::SetFloat(std::string_view key, float value) {
    return Write(key, Value(double(value)));
}
bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Write(key, Value(std::string(value)));
}
bool Prefs::DeleteKey(std::string_view key) {
    return Write(key, std::nullopt);
}

bool Prefs::DeleteAll() {
    values_.clear();
    // Pending changes are moot once the table is wiped. Later writes collect in unsaved_ again,
    // and Flush applies them after the wipe.
    unsaved_.clear();
    wipeFile_ = true;
    return batchDepth_ > 0 || Flush();
}

bool Prefs::Write(std::string_view key, Change change) {
    std::string name(key);
    if (change) {
        values_[name] = *change;
    } else {
        values_.erase(name);
    }
    // An empty change stays in the map as a deletion still to be carried out. A key changed twice
    // before a flush keeps only its last change.
    unsaved_[name] = std::move(change);
    // Inside a batch this returns true before anything reaches the file. Outside, false means the
    // value is in memory and still pending.
    return batchDepth_ > 0 || Flush();
}

// Writes every unsaved change in one transaction.
bool Prefs::Flush() {
    if (unsaved_.empty() && !wipeFile_) return true;
    // Reached when an earlier open failed. Only the connection is made; values_ is not reloaded,
    // so what memory holds stays in force.
    if (!db_) {
        auto db = std::make_unique<PrefsDatabase>();
        const int code = db->Open(file_, durability_);
        if (code != SQLITE_OK) {
            const DbError error = Classify(db->db, code);
            Report(error.status, "cannot open: " + error.text);
            return false;
        }
        db_ = std::move(db);
    }
    // IMMEDIATE takes the write lock now, so waiting for another process happens before any row is
    // changed.
    int code = db_->Exec("BEGIN IMMEDIATE");
    // The wipe comes first, or it would delete the rows written by the loop below.
    if (code == SQLITE_OK && wipeFile_) code = db_->Exec("DELETE FROM prefs");
    for (auto it = unsaved_.begin(); code == SQLITE_OK && it != unsaved_.end(); ++it) {
        code = it->second ? db_->Put(it->first, *it->second) : db_->Remove(it->first);
    }
    if (code == SQLITE_OK) code = db_->Exec("COMMIT");
    if (code != SQLITE_OK) {
        // Read before the ROLLBACK, which would replace the connection's error message.
        const DbError error = Classify(db_->db, code);
        db_->Exec("ROLLBACK");
        Report(error.status, fmt::format("{} unsaved keys: {}", unsaved_.size(), error.text));
        // unsaved_ and wipeFile_ are kept, so the next write retries the whole set.
        return false;
    }
    unsaved_.clear();
    wipeFile_ = false;
    // SetAside is left standing after a successful write, so the caller can still learn that the
    // earlier file was moved.
    if (status_ != PrefsStatus::Ok && status_ != PrefsStatus::SetAside) {
        Log("[Prefs] {} is written again", file_.string());
        status_ = PrefsStatus::Ok;
        lastError_.clear();
    }
    return true;
}

Prefs::Batch::Batch(Prefs& prefs) : prefs_(prefs) {
    // Only the outermost batch takes a snapshot; nested ones just raise the depth. The pending
    // changes are copied as well, since an earlier failed flush may have left some.
    if (prefs_.batchDepth_++ == 0) {
        prefs_.batchStart_ = prefs_.values_;
        prefs_.batchStartUnsaved_ = prefs_.unsaved_;
        prefs_.batchStartWipe_ = prefs_.wipeFile_;
        prefs_.batchUndone_ = false;
    }
}

Prefs::Batch::~Batch() {
    // Leaving the scope without Commit, by an early return or an exception, undoes the batch.
    if (!done_) prefs_.EndBatch(false);
}

bool Prefs::Batch::Commit() {
    if (done_) return false;
    done_ = true;
    return prefs_.EndBatch(true);
}

bool Prefs::EndBatch(bool commit) {
    // One undone batch undoes the whole nest: if an inner batch is dropped and the outer one
    // commits, the outer Commit returns false and the values from before the outer batch come
    // back.
    if (!commit) batchUndone_ = true;
    // A nested commit returns true here although nothing is written yet; only the outermost result
    // tells whether the file has the changes.
    if (--batchDepth_ > 0) return commit;
    if (batchUndone_) {
        values_ = std::move(batchStart_);
        unsaved_ = std::move(batchStartUnsaved_);
        wipeFile_ = batchStartWipe_;
        // A moved-from map has no specified content, so it is emptied explicitly.
        batchStart_.clear(), batchStartUnsaved_.clear();
        return false;
    }
    batchStart_.clear(), batchStartUnsaved_.clear();
    // A failed flush does not undo the batch: its values stay in memory and pending.
    return Flush();
}

}  // namespace engine
