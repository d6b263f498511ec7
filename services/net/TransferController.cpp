/*
 * Sends GET and POST tasks over one shared HTTP client and retries the ones that fail. The public
 * request methods choose the verb and hand over to Transfer, a coroutine that sends the request,
 * polls the client each frame until a response is there, and then either finishes or tries again.
 * At most one of the two callbacks runs: onSuccess at the first good response, or onFail after the
 * last attempt. RequestToServer starts the routine itself, while the other two return it for the
 * caller to run.
 */
#include "services/net/TransferController.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "framework/routines/CoroutineContainer.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {

std::shared_ptr<engine::HttpClient>& SharedClient() {
    static engine::Static<std::shared_ptr<engine::HttpClient>> client;
    return *client;
}

// One attempt's request: cancelled when the routine ends early, so no
// completion runs into a routine that is gone.
struct Attempt {
    std::shared_ptr<engine::HttpClient> client;
    // Shared with the completion below, which writes through its own pointer and so never needs
    // the Attempt itself.
    std::shared_ptr<std::optional<engine::HttpResponse>> response =
        std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequestId id = 0;

    Attempt(std::shared_ptr<engine::HttpClient> c, engine::HttpRequest request)
        : client(std::move(c)) {
        id = client->Send(std::move(request),
                          [out = response](const engine::HttpResponse& r) { *out = r; });
    }
    ~Attempt() {
        // Still empty means that the request is under way; once a response is stored there is
        // nothing left to cancel.
        if (!*response) client->Cancel(id);
    }
    // A copy would share the id, and its destructor could cancel a request that the other one is
    // still waiting for.
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
};

engine::HttpRequest BuildRequest(engine::HttpMethod method, const TransferTask& task) {
    // Parameters travel only as a POST form. A GET ignores them, so its query has to be part of
    // Address already.
    engine::HttpRequest request = method == engine::HttpMethod::Post
                                      ? engine::HttpRequest::PostForm(task.Address, task.Parameters)
                                      : engine::HttpRequest::Get(task.Address);
    const ServiceSettings& settings = Settings();
    request.timeoutSeconds = settings.attemptTimeoutSeconds;
    request.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    request.maxResponseBytes = settings.maxResponseBytes;
    request.caFile = settings.caFile;
    return request;
}

// The task and callbacks are taken by value because the coroutine outlives the call that made it;
// references could dangle after the first wait.
engine::Routine Transfer(engine::HttpMethod method, TransferTask task, TransferCallback onSuccess,
                         TransferCallback onFail, int attempts) {
    const char* tag = method == engine::HttpMethod::Post ? "[POST]" : "[GET]";
    // Holding its own pointer keeps the client alive for this routine even if the shared slot is
    // emptied meanwhile.
    std::shared_ptr<engine::HttpClient> client = SharedClient();
    if (!client) client = SharedClient() = std::make_shared<engine::HttpClient>();
    std::string lastError;
    for (int i = 0; i < attempts; ++i) {
        if (!engine::IsHttpUrl(task.Address)) {
            // No server is set (or the address is broken): fail without asking
            // the network, so an offline start is immediate.
            lastError = "not an http or https address";
            engine::LogError("{} Fail to async connect: {}. Error: {}. Attempt: {}/{}", tag,
                             task.Address, lastError, i + 1, attempts);
        } else {
            // Lives only in this block, so it is gone before the retry pause; a routine destroyed
            // while waiting cancels its request through the destructor.
            Attempt attempt(client, BuildRequest(method, task));
            // Polled once before the first wait, so a request that has already finished costs no
            // frame.
            client->Poll();
            while (!*attempt.response) {
                co_await engine::NextFrame{};
                client->Poll();
            }
            const engine::HttpResponse& response = **attempt.response;
            if (response.ok) {
                if (onSuccess) onSuccess(response.body);
                co_return;
            }
            lastError = response.error;
            engine::LogError("{} Fail to async connect: {}. Error: {}. Attempt: {}/{}", tag,
                             task.Address, lastError, i + 1, attempts);
        }
        // Pauses only between attempts: three attempts wait twice, and the last failure goes
        // straight on to onFail.
        if (i + 1 < attempts) co_await engine::Seconds{TransferController::kRetryDelaySeconds};
    }
    engine::LogError("{} Fail to async connect: {}. All attempts.", tag, task.Address);
    // The fallback text covers a failure without an error message, and an attempts value of zero
    // or less, where the loop never runs: a GET then reports "[GET] Unknown Error".
    if (onFail) onFail(lastError.empty() ? std::string(tag) + " Unknown Error" : lastError);
}

}  // namespace

engine::HttpClient& TransferController::Client() {
    auto& client = SharedClient();
    // Makes the client in the same slot that Transfer uses, so both work on one client whichever
    // comes first.
    if (!client) client = std::make_shared<engine::HttpClient>();
    return *client;
}

void TransferController::RequestToServer(TransferTask task, TransferCallback onSuccess,
                                         TransferCallback onFail) {
    // The routine is not returned, so a caller that must be able to stop the transfer should use
    // RequestToServerPost instead.
    CoroutineContainer::Start(RequestToServerPost(std::move(task), std::move(onSuccess),
                                                  std::move(onFail), kBackendAttempts));
}

engine::Routine TransferController::RequestToServerPost(TransferTask task,
                                                        TransferCallback onSuccess,
                                                        TransferCallback onFail, int attempts) {
    return Transfer(engine::HttpMethod::Post, std::move(task), std::move(onSuccess),
                    std::move(onFail), attempts);
}

engine::Routine TransferController::RequestToServerGet(TransferTask task,
                                                       TransferCallback onSuccess,
                                                       TransferCallback onFail, int attempts) {
    return Transfer(engine::HttpMethod::Get, std::move(task), std::move(onSuccess),
                    std::move(onFail), attempts);
}

}  // namespace services
