#pragma once
// The game's HTTP requests: a GET of an address, or a form POST of text
// fields, tried a given number of times 5 s apart. Each attempt has its own
// time-out. Exactly one callback runs: success with the body of the first
// answer with a 2xx status, or failure with the last error text after the last
// attempt. Requests run as routines; frames keep running meanwhile.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/Http.h"

namespace services {

/// One request: the full address, and the form fields of a POST in order.
struct TransferTask {
    std::string Address;
    engine::HttpFields Parameters;
};

using TransferCallback = std::function<void(const std::string&)>;

class TransferController {
public:
    static constexpr int kBackendAttempts = 50;
    static constexpr float kRetryDelaySeconds = 5;  // game time

    /// Starts a POST with 50 attempts on the global routine host and returns
    /// at once: the backend client's transport.
    static void RequestToServer(TransferTask task, TransferCallback onSuccess,
                                TransferCallback onFail);

    /// The POST and GET routines; the caller runs them. A GET sends no fields.
    static engine::Routine RequestToServerPost(TransferTask task, TransferCallback onSuccess,
                                               TransferCallback onFail, int attempts);
    static engine::Routine RequestToServerGet(TransferTask task, TransferCallback onSuccess,
                                              TransferCallback onFail, int attempts);

    /// The client every request goes through, made on first use.
    static engine::HttpClient& Client();
};

}  // namespace services
