/*
 * Tests the preference store through its file: what one Prefs object writes, another on the same
 * path must read back. The tests cover batches that are committed or abandoned, files that cannot
 * be read, folders that cannot be written and a disk without space. They separate two views that
 * may differ after a failed save: what the running session reads, and what a newly opened store
 * finds on disk. Each test works in its own folder, which is emptied before and removed after it.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "tests/engine/platform/FullDisk.h"

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefsStatus;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep tests that run in parallel out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("skarvel-prefs-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string ReadAll(const fs::path& path) {
        // Binary mode, since the result is used to compare files byte for byte.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_, file_;
};

// The inner scope destroys the first store, so the values read below come from the file.
TEST_F(PrefsTest, ValuesOfEachKindSurviveReopening) {
    {
        Prefs prefs(file_);
        EXPECT_EQ(prefs.Status(), PrefsStatus::Ok);
        EXPECT_TRUE(prefs.SetInt("CCR", 3));
        EXPECT_TRUE(prefs.SetFloat("MusicVolume", 0.8f));
        EXPECT_TRUE(prefs.SetString("CIG", "3|1:0:0:1|0"));
        EXPECT_TRUE(prefs.SetString("Empty", ""));
        EXPECT_TRUE(prefs.SetInt("Gone", 1));
        EXPECT_TRUE(prefs.DeleteKey("Gone"));
    }
    Prefs prefs(file_);
    EXPECT_EQ(prefs.GetInt("CCR"), 3);
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.8f);
    EXPECT_EQ(prefs.GetString("CIG"), "3|1:0:0:1|0");
    EXPECT_TRUE(prefs.HasKey("Empty"));
    EXPECT_FALSE(prefs.HasKey("Gone"));
    // Missing keys and keys of another kind read as the fallback.
    EXPECT_EQ(prefs.GetInt("Missing", 7), 7);
    // The key exists but holds a float. It is not converted: the caller gets the fallback, as for
    // a missing key.
    EXPECT_EQ(prefs.GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(prefs.GetString("CCR", "x"), "x");

    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("CCR"));
    EXPECT_TRUE(prefs.SetInt("After", 1));
    // Opened while the first store is still open, so both the deletion and the later write must
    // already be in the file.
    Prefs again(file_);
    EXPECT_FALSE(again.HasKey("CIG"));
    EXPECT_EQ(again.GetInt("After"), 1);
}

TEST_F(PrefsTest, AbandonedBatchUndoesAllItsWrites) {
    Prefs prefs(file_);
    prefs.SetInt("Soft", 100);
    {
        Prefs::Batch purchase(prefs);
        prefs.SetInt("Soft", 40);
        prefs.SetString("CIG", "5");
        {
            Prefs::Batch inner(prefs);
            prefs.SetInt("Car_5_Engine", 1);
            // Committing an inner batch succeeds but settles nothing yet. The outer batch ends
            // without Commit, and its destructor undoes the inner write as well.
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(prefs.GetInt("Soft"), 40);  // reads see the batch at once
    }
    EXPECT_EQ(prefs.GetInt("Soft"), 100);
    EXPECT_FALSE(prefs.HasKey("CIG"));
    EXPECT_FALSE(prefs.HasKey("Car_5_Engine"));
    {
        // An abandoned inner batch dooms the whole operation.
        Prefs::Batch purchase(prefs);
        prefs.SetInt("Soft", 40);
        { Prefs::Batch inner(prefs); }
        // Soft was set properly, but the inner batch ended uncommitted, so the outer Commit
        // reports failure and Soft returns to 100.
        EXPECT_FALSE(purchase.Commit());
    }
    EXPECT_EQ(prefs.GetInt("Soft"), 100);
    {
        Prefs::Batch purchase(prefs);
        prefs.SetInt("Soft", 40);
        prefs.SetString("CIG", "5");
        EXPECT_TRUE(purchase.Commit());
    }
    Prefs reopened(file_);
    EXPECT_EQ(reopened.GetInt("Soft"), 40);
    EXPECT_EQ(reopened.GetString("CIG"), "5");
}

TEST_F(PrefsTest, UnreadableFileIsSetAsideNeverOverwritten) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"not a store",
         [](const fs::path& file) { std::ofstream(file) << "this is not a preference store"; }},
        {"damaged page",
         [](const fs::path& file) {
             {
                 // The store is closed at the end of this block, before the file is altered behind
                 // its back. The 400 keys make the file large enough to have data where the junk
                 // goes.
                 Prefs prefs(file);
                 Prefs::Batch many(prefs);
                 for (int i = 0; i < 400; ++i)
                     prefs.SetString("key" + std::to_string(i), "v");
                 ASSERT_TRUE(many.Commit());
             }
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             // The first 4104 bytes stay as they were and the next 3000 are overwritten. The file
             // still begins like a proper store, so the damage lies deeper than in the first case.
             // Opening with both in and out keeps the rest of the content.
             out.seekp(4096 + 8);
             const std::string junk(3000, '\xA5');
             out.write(junk.data(), std::streamsize(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the store and the set-aside copy of the previous case.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage(file_);
        // Must be read before the store is opened, as opening moves the file aside; the copy is
        // compared with this.
        const std::string before = ReadAll(file_);

        engine::LogCapture log;
        Prefs prefs(file_);
        EXPECT_EQ(prefs.Status(), PrefsStatus::SetAside);
        EXPECT_TRUE(log.Contains("unreadable"));
        ASSERT_FALSE(prefs.SetAsidePath().empty());
        EXPECT_EQ(ReadAll(prefs.SetAsidePath()), before);
        EXPECT_TRUE(prefs.SetInt("Fresh", 1));
        Prefs reopened(file_);
        EXPECT_EQ(reopened.Status(), PrefsStatus::Ok);
        EXPECT_EQ(reopened.GetInt("Fresh"), 1);
    }
}

TEST_F(PrefsTest, UnwritableFolderIsReportedAndTheGameGoesOnInMemory) {
    // A path that leads through a plain file cannot be created whatever rights the user has, which
    // a folder made read-only would not ensure.
    std::ofstream(dir_ / "file") << "a file where a folder should be";
    engine::LogCapture log;
    Prefs prefs(dir_ / "file" / "profile" / "prefs.db");
    EXPECT_EQ(prefs.Status(), PrefsStatus::Unwritable);
    EXPECT_GE(log.Errors(), 1);
    // False means not saved, not ignored: the value is still readable in this session and is
    // counted as unsaved.
    EXPECT_FALSE(prefs.SetInt("Soft", 5));
    EXPECT_EQ(prefs.GetInt("Soft"), 5);
    EXPECT_EQ(prefs.UnsavedCount(), 1u);
}

TEST_F(PrefsTest, FullDiskKeepsOldDataAndSavesOnceSpaceIsBack) {
    // Declared first so that it is in place before any store opens its file and outlives them all.
    test::FullDisk disk;
    {
        Prefs prefs(file_);
        ASSERT_TRUE(prefs.SetInt("Soft", 100));
        ASSERT_TRUE(prefs.SetString("CIG", "3"));

        disk.Fill();
        engine::LogCapture log;
        {
            Prefs::Batch purchase(prefs);
            prefs.SetInt("Soft", 40);
            prefs.SetString("CIG", "3;5");
            // Unlike an abandoned batch, one whose Commit failed for lack of space keeps its
            // values in memory, as the read of 40 below shows.
            EXPECT_FALSE(purchase.Commit());
        }
        EXPECT_EQ(prefs.Status(), PrefsStatus::DiskFull);
        EXPECT_TRUE(log.Contains("disk full"));
        EXPECT_EQ(prefs.GetInt("Soft"), 40);  // the session goes on with what it did

        // On disk neither key of the batch has changed: 100 and "3" are still there together, not
        // a mix of old and new.
        Prefs onDisk(file_);
        EXPECT_EQ(onDisk.GetInt("Soft"), 100);
        EXPECT_EQ(onDisk.GetString("CIG"), "3");

        disk.Clear();
        // Writing an unrelated key also saves what was held back, so the unsaved count drops to 0
        // and the reopened store finds 40, "3;5" and 2.
        EXPECT_TRUE(prefs.SetInt("Hard", 2));
        EXPECT_EQ(prefs.Status(), PrefsStatus::Ok);
        EXPECT_EQ(prefs.UnsavedCount(), 0u);
    }
    Prefs prefs(file_);
    EXPECT_EQ(prefs.GetInt("Soft"), 40);
    EXPECT_EQ(prefs.GetString("CIG"), "3;5");
    EXPECT_EQ(prefs.GetInt("Hard"), 2);
}

}  // namespace
