/*
 * Answers questions about the machine from SDL, the environment and the profile folder, keeping
 * some results in one shared state object. The profile folder is worked out on first use unless
 * SetProfileFolder() has named one. DeviceIdentifier() builds on it, reading the identifier from
 * that folder or making and storing a new one.
 */
#include "engine/platform/System.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdLength = 32;  // hexadecimal digits

struct SystemState {
    std::optional<std::filesystem::path> profile;
    std::string deviceId;
    // The folder deviceId belongs to; once the profile folder differs, the cached identifier no
    // longer counts.
    std::filesystem::path deviceIdFolder;
    bool quit = false;
};

Static<SystemState> g_system;

// The language part of a locale name such as "ru_RU.UTF-8" or "pt-BR".
std::string LanguageOfLocale(std::string_view locale) {
    std::string code;
    // Stops at the first character that is not a letter, so "pt-BR" gives "pt". The casts are
    // needed because isalpha() and tolower() are undefined for negative char values.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // A locale named "C" is too short to be a language; the empty result makes
    // SystemLanguageCode() try the next locale.
    if (code.size() < 2 || code.size() > 3 || code == "c" || code == "posix") return {};
    return code;
}

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    constexpr const char* kDigits = "0123456789abcdef";
    while (id.size() < kDeviceIdLength) {
        uint32_t bits = source();
        // One draw gives eight digits, four bits each from the low end, so four draws fill the 32.
        for (int i = 0; i < 8; ++i, bits >>= 4)
            id += kDigits[bits & 15];
    }
    return id;
}

}  // namespace

int64_t SystemMemoryMB() {
    return SDL_GetSystemRAM();
}

std::string SystemLanguageCode() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        // The list ends with an entry whose language is null; the first entry that yields a code
        // wins.
        for (SDL_Locale* l = locales; l->language && code.empty(); ++l) {
            code = LanguageOfLocale(l->language);
        }
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    return "en";
}

std::string LanguageNameOfCode(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"},    {"ru", "Russian"}, {"uk", "Ukrainian"}, {"be", "Byelorussian"},
        {"de", "German"},     {"fr", "French"},  {"es", "Spanish"},   {"it", "Italian"},
        {"pt", "Portuguese"}, {"pl", "Polish"},  {"tr", "Turkish"},   {"nl", "Dutch"},
        {"sv", "Swedish"},    {"fi", "Finnish"}, {"cs", "Czech"},     {"zh", "Chinese"},
        {"ja", "Japanese"},   {"ko", "Korean"},  {"ar", "Arabic"},    {"id", "Indonesian"},
    };
    for (auto& [known, name] : kNames) {
        // The match is exact, so "EN" or a code outside the table ends as "Unknown".
        if (known == code) return std::string(name);
    }
    return "Unknown";
}

std::string SystemLanguageName() {
    return LanguageNameOfCode(SystemLanguageCode());
}

std::filesystem::path DefaultProfileFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; an empty or relative one falls through to HOME, and without
    // HOME the profile lies under the working directory.
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "skarvel";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "skarvel";
    return std::filesystem::current_path() / "profile";
}

std::filesystem::path ProfileFolder() {
    if (!g_system->profile) g_system->profile = DefaultProfileFolder();
    return *g_system->profile;
}

void SetProfileFolder(std::filesystem::path folder) {
    g_system->profile = std::move(folder);
}

std::string DeviceIdentifier() {
    const std::filesystem::path folder = ProfileFolder();
    if (!g_system->deviceId.empty() && g_system->deviceIdFolder == folder) {
        return g_system->deviceId;
    }
    const std::filesystem::path file = folder / kDeviceIdFile;
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    // A missing, empty or damaged file leaves text that fails this test, and a new identifier
    // replaces it.
    if (!IsDeviceId(id)) {
        id = NewDeviceId();
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        // Written aside and renamed, so that a crash never leaves half an identifier.
        std::filesystem::path partial = file;
        partial += ".partial";
        bool kept = false;
        {
            std::ofstream out(partial, std::ios::trunc);
            out << id << '\n';
            // The flush brings out write errors such as a full disk before the rename, which is
            // then skipped.
            kept = bool(out.flush());
        }
        std::error_code renamed;
        if (kept) std::filesystem::rename(partial, file, renamed);
        if (!kept || renamed) {
            LogWarning("[System] cannot keep the device identifier in {}", file.string());
        }
    }
    // Cached even if it could not be stored: this run keeps one identifier, but the next would
    // make another.
    g_system->deviceId = id;
    g_system->deviceIdFolder = folder;
    return id;
}

void RequestQuit() {
    g_system->quit = true;
}
bool QuitRequested() {
    return g_system->quit;
}

}  // namespace engine
