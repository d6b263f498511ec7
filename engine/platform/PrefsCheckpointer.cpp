#include "engine/platform/PrefsCheckpointer.h"

#include <sqlite3.h>

namespace engine {

PrefsCheckpointer::PrefsCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), thread_([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefsCheckpointer::Committed(int logPages) {
    if (logPages < kPagesBeforeFold) return;
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return;  // the next commit tells again
    wanted_ = true;
    lock.unlock();
    wake_.notify_one();
}

int PrefsCheckpointer::Folds() const {
    std::lock_guard lock(mutex_);
    return folds_;
}

// A passive fold never waits for the writer and never makes it wait; what it
// cannot copy now is copied by the next one. Failures are harmless: the log
// only grows until a fold succeeds.
void PrefsCheckpointer::Run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return wanted_ || stop_; });
            if (stop_) break;
            wanted_ = false;
        }
        if (!db &&
            sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            db = nullptr;
            continue;
        }
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
            SQLITE_OK) {
            std::lock_guard lock(mutex_);
            ++folds_;
        }
    }
    sqlite3_close_v2(db);
}

}  // namespace engine
