#pragma once
// Addresses, ad unit ids and limits of the services. The app sets them from
// its command line and the build profile; the defaults point at no real host:
// with no configuration server the game starts offline at once, and the
// backend's address lies under the reserved ".invalid" domain.

#include <cstddef>
#include <string>

namespace services {

struct ServiceSettings {
    /// Configuration server root ("https://host:9901/"); empty means none.
    std::string configRoot;
    /// Backend base URL used until the remote configuration names one.
    std::string defaultWebHost = "https://backend.invalid:9911/";
    /// An extra trusted certificate for both servers, or empty.
    std::string caFile;

    std::string interstitialUnitId = "local-interstitial";
    std::string rewardedUnitId = "local-rewarded";
    std::string bannerUnitId = "local-banner";

    /// Longest time one HTTP attempt may take, in seconds.
    double attemptTimeoutSeconds = 30;
    double connectTimeoutSeconds = 10;
    /// Largest answer accepted from either server.
    std::size_t maxResponseBytes = 4u * 1024u * 1024u;

    /// Size of the local analytics file before it is rolled over.
    std::size_t analyticsFileBytes = 256u * 1024u;
};

/// The one set of settings; back to the defaults on a reset.
ServiceSettings& Settings();

}  // namespace services
