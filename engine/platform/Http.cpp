/*
 * Runs HTTP requests over one libcurl multi handle. Send builds a Transfer, which owns all the
 * memory curl points into, and puts it in `running`, or straight into `ended` with an error when
 * it cannot start. Poll advances the multi handle, moves finished transfers to `ended` and runs
 * completions from there; Cancel searches both containers. The client's state has no lock, so
 * calls on one client must not overlap between threads.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kWebProtocols = "http,https";

// curl's global setup has to precede its other calls; the flag lets several clients and IsHttpUrl
// ask for it while it runs once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Milliseconds(double seconds) {
    return std::max(1L, static_cast<long>(seconds * 1000.0));
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Why a header cannot be sent, or empty when it can.
std::string HeaderProblem(const HttpFields& headers) {
    // A colon in a name or a line break in either part would change where the header ends and let
    // one field become another. The message quotes at most 40 characters of the name and leaves
    // the value out.
    for (const auto& [name, value] : headers) {
        if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) ||
            HasLineBreak(value))
            return fmt::format("bad request header \"{}\"", name.substr(0, 40));
    }
    return {};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, HttpFields form) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
}

std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9" and a space "%20". The unsigned type
    // keeps bytes above 0x7F from giving a negative index into kHex.
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string EncodeForm(const HttpFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += UrlEncode(name);
        out.push_back('=');
        out += UrlEncode(value);
    }
    return out;
}

bool IsHttpUrl(std::string_view url) {
    // curl takes a C string and would judge only the part before a NUL.
    if (url.find('\0') != std::string_view::npos) return false;
    InitCurlOnce();
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool good = false;
    // Without flags curl guesses no scheme, so "example/path" fails here.
    if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK) {
        // Both start as null so that they can be freed below even when a lookup fails or is never
        // made.
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string_view s(scheme);
            good = (s == "http" || s == "https") && host[0] != '\0';
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return good;
}

// One request in flight, with everything curl reads from while it runs.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpCompletion completion;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    std::string received;
    bool tooLarge = false;
    // Starts empty, which lets Finish tell whether curl wrote a message. curl keeps the pointer,
    // so the buffer must outlive the easy handle's use.
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle still refers to the header list, so it goes first. It must already be
    // detached from the multi handle.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnData(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        size_t bytes = size * count;
        // Counts the body after unpacking. With a limit of 100 and 90 bytes held, a chunk of 20 is
        // refused whole and the transfer aborts; `tooLarge` lets Finish name the real cause
        // instead of a write error.
        if (transfer.received.size() + bytes > transfer.request.maxResponseBytes) {
            transfer.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.received.append(data, bytes);
        return bytes;
    }

    // Adds the extra CA file to the trust store that curl set up, so the
    // system's authorities stay trusted too.
    static CURLcode OnSslContext(CURL*, void* sslContext, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The store belongs to the SSL context and is not freed here.
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
        if (!store || X509_STORE_load_file(store, transfer.request.caFile.c_str()) != 1)
            return CURLE_SSL_CACERT_BADFILE;
        return CURLE_OK;
    }

    // Hands curl `this` and pointers into the members, so the Transfer must not change address
    // afterwards; moving its unique_ptr between containers is fine. Returns false only when no
    // easy handle could be made.
    bool Configure() {
        easy = curl_easy_init();
        if (!easy) return false;
        const HttpRequest& r = request;
        curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        // Poll gets from a finished easy handle back to its Transfer through this pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));
        // Keeps curl from using signals for timeouts, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
        // Stops early when the server announces too large a length; OnData covers unannounced
        // lengths and bodies that grow when unpacked.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(r.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (r.acceptCompressed) curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        if (!r.caFile.empty()) {
            // The shared store cache would keep the added certificate for
            // requests that did not ask for it.
            curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &Transfer::OnSslContext);
            curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
        }
        // curl copies the string, so the temporary may go at once, but the list itself is not
        // copied and stays in `headers`.
        for (const auto& [name, value] : r.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        if (r.method == HttpMethod::Post) {
            // A body that is set wins over the form, even when it is empty.
            postBody = r.body ? *r.body : EncodeForm(r.form);
            std::string type = r.body ? r.contentType : "application/x-www-form-urlencoded";
            headers = curl_slist_append(headers, ("Content-Type: " + type).c_str());
            headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // curl does not copy this data, so `postBody` must stay unchanged during the transfer.
            // The explicit size below lets the body contain NUL bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(postBody.size()));
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return true;
    }

    // Picks the first cause that applies: size, then a curl failure, then the status. A 404 yields
    // "HTTP status 404" with its body kept, and so does a 302 when redirects are off. Call it
    // once, since it moves the received bytes out.
    HttpResponse Finish(CURLcode result) {
        HttpResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (tooLarge || result == CURLE_FILESIZE_EXCEEDED)
            response.error = fmt::format("response larger than {} bytes", request.maxResponseBytes);
        else if (result != CURLE_OK)
            response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        else if (response.status < 200 || response.status > 299)
            response.error = fmt::format("HTTP status {}", response.status);
        response.ok = response.error.empty();
        response.body = std::move(received);
        return response;
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
    // Ended transfers whose completions have not run yet.
    std::deque<std::pair<std::unique_ptr<Transfer>, HttpResponse>> ended;

    // curl wants an easy handle removed from its multi handle before it is cleaned up, so call
    // this before destroying any transfer in `running`.
    void Detach(Transfer& transfer) {
        if (transfer.easy) curl_multi_remove_handle(multi, transfer.easy);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Detach, then free the transfers, then the multi handle: the order curl asks for.
    for (auto& [id, transfer] : impl_->running)
        impl_->Detach(*transfer);
    impl_->running.clear();
    impl_->ended.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCompletion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = impl_->nextId++;
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    HttpRequestId id = transfer->id;

    // A request that cannot start still completes, from the next Poll().
    std::string problem = HeaderProblem(transfer->request.headers);
    // Each step runs only if those before it succeeded, so the first problem is the one reported.
    if (problem.empty() && !transfer->Configure()) problem = "could not create a transfer";
    if (problem.empty() && curl_multi_add_handle(impl_->multi, transfer->easy) != CURLM_OK)
        problem = "could not start a transfer";
    if (!problem.empty()) {
        HttpResponse failed;
        failed.error = std::move(problem);
        // The multi handle does not hold this transfer, so entries in `ended` need no Detach.
        impl_->ended.emplace_back(std::move(transfer), std::move(failed));
        return id;
    }
    impl_->running.emplace(id, std::move(transfer));
    return id;
}

HttpRequestId HttpClient::Download(std::string url, HttpCompletion completion,
                                   std::size_t maxBytes) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    request.followRedirects = true;
    request.maxResponseBytes = maxBytes;
    return Send(std::move(request), std::move(completion));
}

void HttpClient::Poll() {
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* done = reinterpret_cast<Transfer*>(owner);
        // Copied now because removing the handle in Detach invalidates `message`.
        CURLcode result = message->data.result;
        // The extracted node owns the Transfer, which keeps `done` valid until it moves into
        // `ended`.
        auto node = impl_->running.extract(done->id);
        impl_->Detach(*done);
        HttpResponse response = done->Finish(result);
        impl_->ended.emplace_back(std::move(node.mapped()), std::move(response));
    }
    // One at a time, so a completion that throws leaves the rest for later.
    // Completions queued by completions wait for the next Poll().
    for (std::size_t count = impl_->ended.size(); count > 0 && !impl_->ended.empty(); --count) {
        // The entry leaves the queue before its completion runs, so the completion may call Send
        // or Cancel. If the first of three cancels the second, the third still runs and the empty
        // check ends the loop.
        auto [transfer, response] = std::move(impl_->ended.front());
        impl_->ended.pop_front();
        if (transfer->completion) transfer->completion(response);
    }
}

bool HttpClient::Cancel(HttpRequestId id) {
    if (auto found = impl_->running.find(id); found != impl_->running.end()) {
        impl_->Detach(*found->second);
        impl_->running.erase(found);
        return true;
    }
    auto& ended = impl_->ended;
    auto found = std::find_if(ended.begin(), ended.end(),
                              [id](const auto& entry) { return entry.first->id == id; });
    if (found == ended.end()) return false;
    ended.erase(found);
    return true;
}

std::size_t HttpClient::Pending() const {
    return impl_->running.size() + impl_->ended.size();
}

void HttpClient::WaitForActivity(double maxSeconds) {
    // Completions that are already waiting should not be delayed by a sleep, and with nothing
    // running there is nothing to wait for.
    if (!impl_->ended.empty() || impl_->running.empty()) return;
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(Milliseconds(maxSeconds)), nullptr);
}

}  // namespace engine
