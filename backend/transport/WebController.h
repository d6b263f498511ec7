#pragma once
// Hands each backend request to a transport. While Settings::UseCustomTransport
// is on, the host's transport carries it (the game plugs in its transfer
// helper, which retries); otherwise the client's own HTTP transport does.
// Also two blocking helpers for tools, which nothing in the game calls.

#include "backend/transport/HttpTransport.h"
#include "backend/transport/Transport.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace backend {

enum class ServerError : std::int32_t {
    None = 0,
    Undefined = 1,
    ServerIsNotAvailable = 2,
    ServerDidNotRespond = 3,
    NotCorrectRequest = 4,
    SetError = 5,
};

/// The outcome of a blocking request.
struct TransportResult {
    bool Success = false;
    ServerError Error = ServerError::None;
    std::string Out;

    std::span<const std::byte> OutBytes() const {
        return std::as_bytes(std::span(Out.data(), Out.size()));
    }
    static TransportResult FromBytes(std::string bytes) {
        return {true, ServerError::None, std::move(bytes)};
    }
    static TransportResult FromError(ServerError error) { return {false, error, {}}; }
};

class WebController {
public:
    /// Starts the request and returns at once; one callback runs later.
    /// Raises ClientError when the custom transport is asked for and none is
    /// installed, or when the own transport cannot parse the address.
    static void RequestToServerAsync(const TransportTask& task, TextCallback onText,
                                     TextCallback onError);

    /// The host's transport, used while Settings::UseCustomTransport is on.
    static void SetCustomTransport(std::shared_ptr<Transport> transport);

    /// The client's own transport, made on first use.
    static HttpTransport& OwnTransport();
    static void SetOwnTransport(std::shared_ptr<HttpTransport> transport);

    /// Moves the own transport's requests on; the host calls it once a frame.
    static void Poll();

    /// Blocking form POST, without compression; any failure gives
    /// ServerIsNotAvailable. Not for the main thread of a running game.
    static TransportResult RequestToServer(const TransportTask& request);

    /// Blocking GET with compression; a failure raises ClientError.
    static std::string RequestToServerGet(const std::string& url);
};

}  // namespace backend
