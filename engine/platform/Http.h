#pragma once
// HTTP and HTTPS requests that never hold up a frame. Send() queues a request
// and returns at once; the application calls Poll() once a frame, which moves
// every open transfer on without waiting and runs the completions of the ones
// that ended, on the calling (main) thread. Certificates and host names are
// always checked; a request can only add trust, through an extra CA file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Name and value pairs that keep the order they were added in.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // POST: sent as an application/x-www-form-urlencoded body in this order,
    // unless `body` is set.
    HttpFields form;
    std::optional<std::string> body;  // POST: sent as is, with `contentType`
    std::string contentType = "application/octet-stream";
    HttpFields headers;             // no CR or LF in names or values
    bool acceptCompressed = false;  // ask for gzip or deflate, and unpack it
    bool followRedirects = false;   // up to 5, to http or https only
    double connectTimeoutSeconds = 15;
    double timeoutSeconds = 60;                          // whole attempt
    std::size_t maxResponseBytes = 16u * 1024u * 1024u;  // unpacked body
    std::string caFile;  // PEM certificates trusted besides the system's

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, HttpFields form);
};

struct HttpResponse {
    bool ok = false;    // the transfer ended and the status is 2xx
    long status = 0;    // 0 when no answer came
    std::string body;   // bytes as received (unpacked when asked for)
    std::string error;  // why `ok` is false; empty when it is true

    std::span<const std::byte> Bytes() const {
        return std::as_bytes(std::span(body.data(), body.size()));
    }
};

using HttpRequestId = std::uint64_t;
using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Escapes text for a URL query or form: everything but letters, digits and
/// "-._~" becomes %XX, so no value can add a field or end one.
std::string UrlEncode(std::string_view text);

/// "name=value&name=value" in the fields' order, each part escaped.
std::string EncodeForm(const HttpFields& fields);

/// True for an absolute http or https URL with a host.
bool IsHttpUrl(std::string_view url);

class HttpClient {
public:
    HttpClient();
    ~HttpClient();  // drops open requests without calling their completions
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts a request. Its completion runs exactly once, from a later
    /// Poll(), unless the request is cancelled first.
    HttpRequestId Send(HttpRequest request, HttpCompletion completion);

    /// A GET for raw bytes, such as an image.
    HttpRequestId Download(std::string url, HttpCompletion completion,
                           std::size_t maxBytes = 32u * 1024u * 1024u);

    /// Moves every transfer on without blocking, then runs the completions
    /// of those that ended. A completion may send or cancel requests.
    void Poll();

    /// Drops a request; its completion never runs. False when it is unknown
    /// or already completed.
    bool Cancel(HttpRequestId id);

    /// Requests sent and not yet completed or cancelled.
    std::size_t Pending() const;

    /// Sleeps until a transfer has something to do or `maxSeconds` pass.
    /// For tools and tests that run no frames; a frame calls Poll() only.
    void WaitForActivity(double maxSeconds);

private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
