#pragma once
// Analytics events: a name and named text or number parameters. The local
// implementation appends one JSON line an event to a file in the profile
// folder and sends nothing anywhere. The file is bounded: once it would grow
// past its limit it is moved aside as "<name>.old", replacing the older one,
// so the two together never hold much more than twice the limit.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

class FileAnalytics : public Analytics {
public:
    FileAnalytics(std::filesystem::path file, std::size_t maxBytes);

    /// {"event": name, "parameters": {name: value, ...}} in the parameters' order.
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::size_t maxBytes_;
};

}  // namespace engine
