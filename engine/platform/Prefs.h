#pragma once
// The player's preference store: small typed values under string keys, kept in
// one SQLite file in the profile folder.
//
// Reads come from memory. A write returns true once it is committed to the
// file's write-ahead log, so a process killed right after still has it; with
// Durability::PowerLoss it is also synced to the disk before returning. A batch
// groups the writes of one game operation so that they land together or not at
// all. When the file cannot be written the store keeps working in memory,
// reports why, retries the unsaved keys with the next write, and never touches
// the old data. A file that is not a readable store is renamed aside.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class PrefsStatus {
    Ok,
    SetAside,    // the file was unreadable; it was renamed aside and a new one started
    Unwritable,  // the file or its folder cannot be written; values live in memory only
    DiskFull,    // the last write found no space; values live in memory only
    Failed,      // another error of the file; values live in memory only
};

const char* ToString(PrefsStatus status);

enum class Durability {
    ProcessCrash,  // a write survives the process being killed at any moment
    PowerLoss,     // a write also survives the machine losing power (one disk sync a write)
};

class PrefsDatabase;

class Prefs {
public:
    using Value = std::variant<int64_t, double, std::string>;

    /// Opens or creates the store at `file`. Problems are logged and kept in Status().
    explicit Prefs(std::filesystem::path file, Durability durability = Durability::ProcessCrash);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// A stored value of another kind reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    /// Each returns true when the change is durable (inside a batch: when the
    /// batch will not be rolled back by this write; the batch's Commit() tells).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    /// Writes made while a Batch lives are committed together by Commit(); a
    /// batch destroyed without Commit() undoes them in memory too. Batches nest;
    /// only the outermost one writes.
    class Batch {
    public:
        explicit Batch(Prefs& prefs);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        /// True when every write of the batch is durable.
        bool Commit();

    private:
        Prefs& prefs_;
        bool done_ = false;
    };

    PrefsStatus Status() const { return status_; }
    /// The last problem in words, empty when there was none.
    const std::string& LastError() const { return lastError_; }
    /// Where a file that could not be read was moved, or empty.
    const std::filesystem::path& SetAsidePath() const { return setAside_; }
    /// Keys changed in memory that are not in the file yet.
    size_t UnsavedCount() const { return unsaved_.size(); }
    const std::filesystem::path& File() const { return file_; }

private:
    using Change = std::optional<Value>;  // nullopt deletes the key

    bool Write(std::string_view key, Change change);
    bool Flush();
    bool EndBatch(bool commit);
    void Open();
    void LoadReadOnly();
    bool SetAside(const std::string& why);
    void Report(PrefsStatus status, const std::string& what);

    std::filesystem::path file_;
    Durability durability_;
    std::unique_ptr<PrefsDatabase> db_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, Change, std::less<>> unsaved_;  // to write with the next flush
    bool wipeFile_ = false;                               // DeleteAll() not yet in the file

    int batchDepth_ = 0;
    bool batchUndone_ = false;  // an inner batch was abandoned: the outermost one undoes all
    std::map<std::string, Value, std::less<>> batchStart_;  // values_ when the batch began
    std::map<std::string, Change, std::less<>> batchStartUnsaved_;
    bool batchStartWipe_ = false;

    PrefsStatus status_ = PrefsStatus::Ok;
    std::string lastError_;
    std::filesystem::path setAside_;
};

}  // namespace engine
