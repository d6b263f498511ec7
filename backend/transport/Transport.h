#pragma once
// What carries one backend request to the server: a form POST of the task's
// fields, in their order, to the task's address. A transport calls exactly
// one of the two callbacks, once, on the main thread: `onText` with the
// answer's body, or `onError` with why it failed. Retries and their timing
// are the transport's own business. The host can plug in its own transport
// (see WebController).

#include "backend/wire/Request.h"

#include <functional>
#include <string>

namespace backend {

struct TransportTask {
    FormFields Parameters;  // in wire order; may be empty
    std::string Address;    // the backend's base URL followed by the path
};

using TextCallback = std::function<void(const std::string&)>;

class Transport {
public:
    virtual ~Transport() = default;
    virtual void Send(const TransportTask& task, TextCallback onText, TextCallback onError) = 0;
};

}  // namespace backend
