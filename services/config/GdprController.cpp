/*
 * Decides from the backend's store and the remote switch whether consent applies; IsActive turns a
 * ClientError into false, so it can be asked before the backend client is set up.
 */
#include "services/config/GdprController.h"

#include "backend/core/ClientError.h"
#include "backend/core/Settings.h"
#include "services/config/ConfigWeb.h"

namespace services {

bool GdprController::IsActive() {
    try {
        return backend::Settings::MyStore() == backend::Store::GooglePlay &&
               ConfigWeb::Data().GdprEnabled;
    } catch (const backend::ClientError&) {
        return false;  // the backend client is not set up yet
    }
}

void GdprController::ShowPrivacyOptionsForm(const std::function<void()>& completed) {
    if (completed) completed();
}

}  // namespace services
