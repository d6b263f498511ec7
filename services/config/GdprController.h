#pragma once
// The privacy-consent switch. Consent applies to Google Play builds whose
// remote configuration turns it on; no consent form exists on this platform.

#include <functional>

namespace services {

struct GdprController {
    /// The backend client's store is Google Play and the remote switch is on.
    static bool IsActive();
    /// Calls `completed` at once when given: there is no form to show.
    static void ShowPrivacyOptionsForm(const std::function<void()>& completed);
    /// The options window hides its privacy button by this.
    static bool IsPrivacyOptionsFormRequired() { return false; }
};

}  // namespace services
