#pragma once
// Downloads one sheet of an online spreadsheet as CSV, or opens it in the
// browser. The download is a routine; start it on a component or a routine host.

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace Tarnwick::DesignPatterns {

class GoogleSheetsHelper {
public:
    static constexpr const char* Host = "https://docs.google.com/";
    static constexpr const char* ExportUrl = "spreadsheets/d/{0}/export?format=csv&gid={1}";
    static constexpr const char* ViewUrl = "spreadsheets/d/{0}/edit#gid={1}";

    static std::string ExportAddress(const std::string& tableId, const std::string& sheetId);
    static std::string ViewAddress(const std::string& tableId, const std::string& sheetId);

    /// An empty table or sheet id calls only its own callback and sends nothing.
    static engine::Routine DownloadSheet(std::string tableId, std::string sheetId,
                                         std::function<void(const std::string&)> successCallback,
                                         std::function<void(const std::string&)> errorCallback,
                                         std::function<void()> invalidTableIdCallback,
                                         std::function<void()> invalidSheetIdCallback);

    static void OpenSheet(const std::string& tableId, const std::string& sheetId,
                          const std::function<void()>& invalidTableIdCallback,
                          const std::function<void()>& invalidSheetIdCallback);
};

}  // namespace Tarnwick::DesignPatterns
