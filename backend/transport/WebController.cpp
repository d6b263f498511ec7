/*
 * Chooses the transport for each request and holds the two candidates in shared static state.
 * Asynchronous requests go to the host's transport or the client's own, depending on the setting
 * at the time of the call. The blocking helpers bypass both and run on a temporary client,
 * borrowing only the own transport's options.
 */
#include "backend/transport/WebController.h"

#include "backend/core/ClientError.h"
#include "backend/core/Settings.h"
#include "engine/core/Statics.h"

#include <optional>

namespace backend {
namespace {

struct Transports {
    std::shared_ptr<Transport> custom;
    std::shared_ptr<HttpTransport> own;
};

engine::Static<Transports> transports;

// Runs one request to its end on a client of its own.
engine::HttpResponse RunBlocking(engine::HttpRequest request) {
    const HttpTransportOptions& options = WebController::OwnTransport().Options();
    request.caFile = options.caFile;
    request.connectTimeoutSeconds = options.connectTimeoutSeconds;
    request.timeoutSeconds = options.timeoutSeconds;
    request.maxResponseBytes = options.maxResponseBytes;
    // A separate client means that polling here cannot run the callbacks of requests pending on
    // the own transport.
    engine::HttpClient client;
    std::optional<engine::HttpResponse> result;
    client.Send(std::move(request), [&](const engine::HttpResponse& r) { result = r; });
    // The callback fills the result on success and on failure alike, and the loop has no other way
    // out.
    while (!result) {
        client.WaitForActivity(0.1);
        client.Poll();
    }
    return *result;
}

}  // namespace

void WebController::RequestToServerAsync(const TransportTask& task, TextCallback onText,
                                         TextCallback onError) {
    if (Settings::UseCustomTransport()) {
        // A missing custom transport is an error; the request does not fall back to the own one.
        if (!transports->custom)
            throw ClientError("UseCustomTransport is on but no custom transport is installed");
        transports->custom->Send(task, std::move(onText), std::move(onError));
        return;
    }
    OwnTransport().Send(task, std::move(onText), std::move(onError));
}

void WebController::SetCustomTransport(std::shared_ptr<Transport> transport) {
    transports->custom = std::move(transport);
}

HttpTransport& WebController::OwnTransport() {
    // After SetOwnTransport(null), the next call here makes a new transport with default options.
    if (!transports->own) transports->own = std::make_shared<HttpTransport>();
    return *transports->own;
}

void WebController::SetOwnTransport(std::shared_ptr<HttpTransport> transport) {
    // Poll reaches just the installed transport, so requests pending on a replaced one stop
    // advancing from there unless the two share a client.
    transports->own = std::move(transport);
}

void WebController::Poll() {
    // Held for the whole poll, in case a completion replaces the transport.
    std::shared_ptr<HttpTransport> own = transports->own;
    // Polling before first use does nothing and does not create the transport.
    if (own) own->Poll();
}

TransportResult WebController::RequestToServer(const TransportTask& request) {
    engine::HttpResponse response =
        RunBlocking(engine::HttpRequest::PostForm(request.Address, request.Parameters));
    if (!response.ok) return TransportResult::FromError(ServerError::ServerIsNotAvailable);
    return TransportResult::FromBytes(std::move(response.body));
}

std::string WebController::RequestToServerGet(const std::string& url) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.acceptCompressed = true;
    engine::HttpResponse response = RunBlocking(std::move(request));
    if (!response.ok) throw ClientError(response.error);
    // A member of a local is not moved implicitly on return, so the explicit move saves copying
    // the body.
    return std::move(response.body);
}

}  // namespace backend
