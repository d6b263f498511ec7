/*
 * Exercises the system queries by changing what they depend on: environment variables, the profile
 * folder and files inside it. ResetStatics plays the part of restarting the game, so a test can
 * tell what lives in memory from what is kept on disk.
 */
#include "engine/platform/System.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Statics.h"

namespace fs = std::filesystem;

namespace {

TEST(SystemTest, MemoryAndLanguage) {
    EXPECT_GT(engine::SystemMemoryMB(), 256);
    const char* saved = std::getenv("LANG");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards `saved`
    // serves only to tell an unset LANG from an empty one.
    const std::string restore = saved ? saved : "";
    // By gettext convention LANGUAGE outranks LANG, so it has to go before LANG can decide.
    unsetenv("LANGUAGE");
    setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(engine::SystemLanguageCode(), "ru");
    EXPECT_EQ(engine::SystemLanguageName(), "Russian");
    setenv("LANG", "C", 1);
    EXPECT_EQ(engine::SystemLanguageCode(), "en");
    saved ? setenv("LANG", restore.c_str(), 1) : unsetenv("LANG");
    EXPECT_EQ(engine::LanguageNameOfCode("uk"), "Ukrainian");
    EXPECT_EQ(engine::LanguageNameOfCode("xx"), "Unknown");
}

TEST(SystemTest, ProfileFolderFollowsXdgUnlessSet) {
    engine::ResetStatics();
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(engine::ProfileFolder(), fs::path("/tmp/xdg-data/skarvel"));
    // The XDG rules accept only absolute paths, so this value counts as unset and the folder falls
    // back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(engine::DefaultProfileFolder(), fs::path("/home/player/.local/share/skarvel"));
    engine::SetProfileFolder("/tmp/elsewhere");
    EXPECT_EQ(engine::ProfileFolder(), fs::path("/tmp/elsewhere"));
    engine::ResetStatics();
    EXPECT_EQ(engine::ProfileFolder(), fs::path("/home/player/.local/share/skarvel"));
}

TEST(SystemTest, DeviceIdentifierIsKeptWithTheProfile) {
    engine::ResetStatics();
    const fs::path dir = fs::temp_directory_path() / ("skarvel-device-" + std::to_string(getpid()));
    fs::remove_all(dir);
    engine::SetProfileFolder(dir / "a");
    const std::string first = engine::DeviceIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);

    engine::ResetStatics();  // a new run of the game
    engine::SetProfileFolder(dir / "a");
    EXPECT_EQ(engine::DeviceIdentifier(), first);

    // No reset here: the identifier must follow the folder even within one run.
    engine::SetProfileFolder(dir / "b");
    const std::string other = engine::DeviceIdentifier();
    EXPECT_NE(other, first);

    // A damaged file is replaced with a fresh identifier.
    std::ofstream(dir / "b" / "device-id") << "garbage";
    // The reset comes after the damage, so the next call acts as a new run that finds the bad
    // file.
    engine::ResetStatics();
    engine::SetProfileFolder(dir / "b");
    const std::string fresh = engine::DeviceIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, other);
    fs::remove_all(dir);
}

TEST(SystemTest, QuitRequest) {
    engine::ResetStatics();
    EXPECT_FALSE(engine::QuitRequested());
    engine::RequestQuit();
    EXPECT_TRUE(engine::QuitRequested());
    engine::ResetStatics();
    EXPECT_FALSE(engine::QuitRequested());
}

}  // namespace
