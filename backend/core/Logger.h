#pragma once
// Where the backend client's messages go. The default writes through the
// engine log, and only while the client's debug switch is on; a host can put
// its own logger in its place.

#include <string_view>

namespace backend {

class Logger {
public:
    virtual ~Logger() = default;
    virtual void Error(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
    /// False when messages are dropped anyway, so callers can skip building
    /// long ones.
    virtual bool Enabled() const { return true; }
};

/// "[DAL] " before errors and "[DAL]" before information, while debugging.
class ConsoleLogger : public Logger {
public:
    void Error(std::string_view message) override;
    void Info(std::string_view message) override;
    bool Enabled() const override;
};

}  // namespace backend
