// The store under a writer that is killed, and under two writers at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

namespace {

constexpr int kSlots = 40;  // keys are rewritten in turn, so a kill can land on an overwrite

// One acknowledged write, as the child reports it through the pipe.
struct Ack {
    int32_t serial;
    int32_t slot;
};

// Writes forever: a batch of a charge and what it bought, or a single float;
// each acknowledged write is told to the parent.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int ackFd, const std::string& prefix,
                                   int32_t first, int32_t last) {
    Prefs prefs(file);
    for (int32_t serial = first; serial <= last; ++serial) {
        const int32_t slot = serial % kSlots;
        const std::string tag = prefix + std::to_string(slot);
        bool acked;
        if (serial % 3 == 0) {
            acked = prefs.SetFloat("float" + tag, float(serial));
        } else {
            Prefs::Batch purchase(prefs);
            prefs.SetInt("charge" + tag, serial);
            prefs.SetString("item" + tag, std::to_string(serial));
            acked = purchase.Commit();
        }
        const Ack ack{acked ? serial : -serial, slot};
        if (write(ackFd, &ack, sizeof ack) != sizeof ack) _exit(3);
    }
    _exit(0);
}

// Checks that every acknowledged write is there (or a later one over it), and that
// the two keys of a batch always hold the same write.
void ExpectAcknowledgedWrites(const Prefs& prefs, const std::string& prefix,
                              const std::map<int32_t, int32_t>& lastBatch,
                              const std::map<int32_t, int32_t>& lastFloat) {
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const std::string tag = prefix + std::to_string(slot);
        const int charge = prefs.GetInt("charge" + tag, 0);
        EXPECT_EQ(prefs.GetString("item" + tag, "0"), std::to_string(charge)) << tag;
        if (auto found = lastBatch.find(slot); found != lastBatch.end()) {
            EXPECT_GE(charge, found->second) << tag;
        }
        if (auto found = lastFloat.find(slot); found != lastFloat.end()) {
            EXPECT_GE(prefs.GetFloat("float" + tag, 0), float(found->second)) << tag;
        }
    }
}

struct Writer {
    pid_t pid;
    int fd;
};

// Serials stay below 2^24 so that the float keys hold them exactly.
Writer StartWriter(const fs::path& file, const std::string& prefix, int32_t first, int32_t last) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1], prefix, first, last);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Reads acknowledgements until the writer's end closes; returns how many came.
int CollectAcks(int fd, std::map<int32_t, int32_t>& lastBatch,
                std::map<int32_t, int32_t>& lastFloat, bool stopAfterFirst = false) {
    int count = 0;
    Ack ack;
    while (read(fd, &ack, sizeof ack) == sizeof ack) {
        EXPECT_GT(ack.serial, 0) << "a write was refused";
        (ack.serial % 3 == 0 ? lastFloat : lastBatch)[ack.slot] = ack.serial;
        if (++count == 1 && stopAfterFirst) break;
    }
    return count;
}

class PrefsCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("skarvel-prefs-crash-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PrefsCrashTest, KilledAt200RandomMomentsLosesNoAcknowledgedWrite) {
    constexpr int kRounds = 200;
    constexpr int kMaxDelayUs = 6000;
    std::mt19937 random(20240611);
    const fs::path file = dir_ / "prefs.db";
    std::map<int32_t, int32_t> lastBatch, lastFloat;
    int totalAcks = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each round goes on from what the last one left, as a player's profile would,
        // with serials above all of the last round's.
        constexpr int32_t kSerialsPerRound = 50000;
        Writer writer =
            StartWriter(file, "", round * kSerialsPerRound + 1, (round + 1) * kSerialsPerRound - 1);
        // Wait for the store to be open and writing, then kill at a random moment.
        totalAcks += CollectAcks(writer.fd, lastBatch, lastFloat, true);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, kMaxDelayUs)(random)));
        kill(writer.pid, SIGKILL);
        int status = 0;
        waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        totalAcks += CollectAcks(writer.fd, lastBatch, lastFloat);
        close(writer.fd);

        Prefs prefs(file);
        ASSERT_EQ(prefs.Status(), engine::PrefsStatus::Ok) << "round " << round;
        ExpectAcknowledgedWrites(prefs, "", lastBatch, lastFloat);
        if (HasFailure()) FAIL() << "round " << round;
    }
    RecordProperty("acknowledged", totalAcks);
    EXPECT_GT(totalAcks, kRounds * 10);
}

TEST_F(PrefsCrashTest, TwoProcessesOnOneFileLoseNothingOfEither) {
    constexpr int kWrites = 400;
    const fs::path file = dir_ / "prefs.db";
    Writer a = StartWriter(file, "a", 1, kWrites);
    Writer b = StartWriter(file, "b", 1, kWrites);
    std::map<int32_t, int32_t> batchA, floatA, batchB, floatB;
    std::thread readA([&] { EXPECT_EQ(CollectAcks(a.fd, batchA, floatA), kWrites); });
    EXPECT_EQ(CollectAcks(b.fd, batchB, floatB), kWrites);
    readA.join();
    for (Writer w : {a, b}) {
        int status = 0;
        waitpid(w.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        close(w.fd);
    }
    Prefs prefs(file);
    EXPECT_EQ(prefs.Status(), engine::PrefsStatus::Ok);
    ExpectAcknowledgedWrites(prefs, "a", batchA, floatA);
    ExpectAcknowledgedWrites(prefs, "b", batchB, floatB);
}

}  // namespace
