#pragma once
// Folds the preference store's write-ahead log back into its file on a thread
// of its own, so that the disk syncs this takes never land in a frame.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class PrefsCheckpointer {
public:
    /// Log pages after which a fold is started; SQLite's own default is 1000.
    static constexpr int kPagesBeforeFold = 256;

    explicit PrefsCheckpointer(std::filesystem::path file);
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    /// Told after each commit how many pages the log holds; never waits.
    void Committed(int logPages);

    /// Folds done so far; for tests and benchmarks.
    int Folds() const;

private:
    void Run();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stop_ = false;
    int folds_ = 0;
    std::thread thread_;
};

}  // namespace engine
