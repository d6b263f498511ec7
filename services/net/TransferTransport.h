#pragma once
// The backend client's transport through the game's transfer helper: each
// request is a form POST with up to 50 attempts 5 s apart.

#include "backend/transport/Transport.h"

namespace services {

class TransferTransport : public backend::Transport {
public:
    void Send(const backend::TransportTask& task, backend::TextCallback onText,
              backend::TextCallback onError) override;
};

}  // namespace services
