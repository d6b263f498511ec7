#pragma once
// The client's own transport: one attempt of a form POST over the engine's
// HTTP client, asking for gzip or deflate and unpacking it. An HTTP error
// status, a refused connection or a time-out fails the request.

#include "backend/transport/Transport.h"
#include "engine/platform/Http.h"

#include <cstddef>
#include <memory>
#include <string>

namespace backend {

struct HttpTransportOptions {
    std::string caFile;  // trusted besides the system's authorities
    double connectTimeoutSeconds = 15;
    double timeoutSeconds = 60;                          // one attempt, so that every request ends
    std::size_t maxResponseBytes = 32u * 1024u * 1024u;  // catalogs are large
};

class HttpTransport : public Transport {
public:
    /// Uses its own HTTP client unless one is shared with it.
    explicit HttpTransport(HttpTransportOptions options = {},
                           std::shared_ptr<engine::HttpClient> client = nullptr);

    /// Raises ClientError when the address is not an absolute http or https URL.
    void Send(const TransportTask& task, TextCallback onText, TextCallback onError) override;

    /// Moves the requests on; once a frame.
    void Poll() { client_->Poll(); }
    engine::HttpClient& Client() { return *client_; }
    HttpTransportOptions& Options() { return options_; }

private:
    HttpTransportOptions options_;
    std::shared_ptr<engine::HttpClient> client_;
};

}  // namespace backend
