/*
 * Passes each backend task's address and form fields to the game's own POST starter, handing over
 * both callbacks, and returns at once.
 */
#include "services/net/TransferTransport.h"

#include "services/net/TransferController.h"

namespace services {

void TransferTransport::Send(const backend::TransportTask& task, backend::TextCallback onText,
                             backend::TextCallback onError) {
    TransferController::RequestToServer({task.Address, task.Parameters}, std::move(onText),
                                        std::move(onError));
}

}  // namespace services
