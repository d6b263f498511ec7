/*
 * Turns each event into one line of ordered JSON and appends it, opening the file anew for every
 * event and rotating it first when needed.
 */
#include "engine/platform/Analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

FileAnalytics::FileAnalytics(std::filesystem::path file, std::size_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

void FileAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["event"] = name;
    auto& fields = line["parameters"] = nlohmann::ordered_json::object();
    // The visit keeps text as a JSON string and a double as a number; a repeated key keeps its
    // last value.
    for (const auto& [key, value] : parameters)
        std::visit([&, &key = key](const auto& v) { fields[key] = v; }, value);
    std::string text = line.dump() + "\n";

    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    auto size = std::filesystem::file_size(file_, error);
    // A missing file sets `error` and skips the rotation. With a limit of 100, a 90-byte file
    // takes a 10-byte line but is rotated for an 11-byte one.
    if (!error && size + text.size() > maxBytes_) {
        std::filesystem::path old = file_;
        old += ".old";
        std::filesystem::rename(file_, old, error);
        // If the file cannot be moved aside it is dropped, which keeps the size bounded.
        if (error) std::filesystem::remove(file_, error);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << text;
    if (!out) LogWarning("[Analytics] cannot write {}", file_.string());
}

}  // namespace engine
