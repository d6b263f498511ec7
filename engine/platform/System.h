#pragma once
// Facts about the machine and the player's profile that the game asks for:
// memory size, language, a device identifier, where progress is kept, and the
// request to quit.

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Installed memory in megabytes.
int64_t SystemMemoryMB();

/// The player's language as a two-letter code ("en", "ru"); "en" when the system names none.
std::string SystemLanguageCode();

/// The same language by its English name ("English", "Russian"), or "Unknown".
std::string SystemLanguageName();

/// English name of a two-letter language code, or "Unknown".
std::string LanguageNameOfCode(std::string_view code);

/// The folder that holds the player's progress: by default "skarvel" under the
/// XDG data folder ($XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path ProfileFolder();
std::filesystem::path DefaultProfileFolder();
void SetProfileFolder(std::filesystem::path folder);

/// A random identifier made on the first call for a profile and kept in its
/// folder, so that it stays the same across runs; 32 hexadecimal digits.
std::string DeviceIdentifier();

/// The application's main loop ends once this is asked for.
void RequestQuit();
bool QuitRequested();

}  // namespace engine
