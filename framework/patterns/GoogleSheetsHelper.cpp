/*
 * Builds spreadsheet addresses and either sends a CSV request through WebClient or opens the
 * sheet's page. DownloadSheet sends the request, suspends until the response callback has filled a
 * shared cell, and then reports through one of the result callbacks. Both entry points check the
 * table id before the sheet id, so with both empty only the table callback runs.
 */
#include "framework/patterns/GoogleSheetsHelper.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/platform/Http.h"
#include "framework/utilities/WebClient.h"

namespace Tarnwick::DesignPatterns {

std::string GoogleSheetsHelper::ExportAddress(const std::string& tableId,
                                              const std::string& sheetId) {
    // The table id fills {0} and the sheet id {1}; fmt::runtime leaves the check of the format
    // string to run time.
    return Host + fmt::format(fmt::runtime(ExportUrl), tableId, sheetId);
}

std::string GoogleSheetsHelper::ViewAddress(const std::string& tableId,
                                            const std::string& sheetId) {
    return Host + fmt::format(fmt::runtime(ViewUrl), tableId, sheetId);
}

// The parameters are taken by value so that the routine owns them while suspended; references
// could dangle by the time a callback is called.
engine::Routine GoogleSheetsHelper::DownloadSheet(
    std::string tableId, std::string sheetId,
    std::function<void(const std::string&)> successCallback,
    std::function<void(const std::string&)> errorCallback,
    std::function<void()> invalidTableIdCallback, std::function<void()> invalidSheetIdCallback) {
    if (tableId.empty()) {
        if (invalidTableIdCallback) invalidTableIdCallback();
        co_return;
    }
    if (sheetId.empty()) {
        if (invalidSheetIdCallback) invalidSheetIdCallback();
        co_return;
    }
    // The response outlives this frame of the routine only through the shared cell.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest request = engine::HttpRequest::Get(ExportAddress(tableId, sheetId));
    // Lets a redirect answer lead on to the sheet's content.
    request.followRedirects = true;
    engine::HttpRequestId id = WebClient::Shared().Send(
        std::move(request), [response](const engine::HttpResponse& r) { *response = r; });
    // Stopping the routine drops the request with it.
    struct CancelOnExit {
        engine::HttpRequestId id;
        std::shared_ptr<std::optional<engine::HttpResponse>> response;
        ~CancelOnExit() {
            // On a normal finish the cell is already filled and nothing is cancelled; only a
            // routine destroyed while waiting cancels its request.
            if (!response->has_value()) WebClient::Cancel(id);
        }
    } cancel{id, response};
    co_await engine::Until{[response] { return response->has_value(); }};
    // Unwraps the shared pointer and then the optional, which the wait above guarantees is filled.
    const engine::HttpResponse& r = **response;
    if (r.ok) {
        if (successCallback) successCallback(r.body);
    } else if (errorCallback) {
        // A failure without error text is reported by its status, for example "HTTP 404".
        errorCallback(r.error.empty() ? fmt::format("HTTP {}", r.status) : r.error);
    }
}

void GoogleSheetsHelper::OpenSheet(const std::string& tableId, const std::string& sheetId,
                                   const std::function<void()>& invalidTableIdCallback,
                                   const std::function<void()>& invalidSheetIdCallback) {
    if (tableId.empty()) {
        if (invalidTableIdCallback) invalidTableIdCallback();
        return;
    }
    if (sheetId.empty()) {
        if (invalidSheetIdCallback) invalidSheetIdCallback();
        return;
    }
    WebClient::OpenUrl(ViewAddress(tableId, sheetId));
}

}  // namespace Tarnwick::DesignPatterns
