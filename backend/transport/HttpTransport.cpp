/*
 * Sends a task as one form POST through the engine's HTTP client and routes the outcome to one of
 * two callbacks. A bad address is thrown to the caller, while an exception from the client's Send
 * is logged and given to onError.
 */
#include "backend/transport/HttpTransport.h"

#include "backend/core/ClientError.h"
#include "backend/core/Settings.h"

#include <fmt/format.h>

namespace backend {

// With a shared client, Poll on this transport also moves the requests that others started on it.
HttpTransport::HttpTransport(HttpTransportOptions options,
                             std::shared_ptr<engine::HttpClient> client)
    : options_(std::move(options)),
      client_(client ? std::move(client) : std::make_shared<engine::HttpClient>()) {}

void HttpTransport::Send(const TransportTask& task, TextCallback onText, TextCallback onError) {
    if (!engine::IsHttpUrl(task.Address))
        throw ClientError(fmt::format("Invalid URI: '{}' is not an absolute http or https address",
                                      task.Address));
    engine::HttpRequest request = engine::HttpRequest::PostForm(task.Address, task.Parameters);
    request.acceptCompressed = true;
    // The options are read at each send, so changes made through Options() apply from the next
    // request on.
    request.caFile = options_.caFile;
    request.connectTimeoutSeconds = options_.connectTimeoutSeconds;
    request.timeoutSeconds = options_.timeoutSeconds;
    request.maxResponseBytes = options_.maxResponseBytes;
    try {
        // The callbacks are captured by copy because the catch block below still needs onError.
        client_->Send(std::move(request), [onText, onError](const engine::HttpResponse& response) {
            if (!response.ok) {
                if (onError) onError(response.error);
            } else if (onText) {
                onText(response.body);
            }
        });
    } catch (const std::exception& error) {
        Settings::Log().Error(fmt::format("Inner DAL Exep{}, failResAction:{}", error.what(),
                                          onError ? "True" : "False"));
        if (onError) onError(error.what());
    }
}

}  // namespace backend
