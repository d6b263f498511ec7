/*
 * Sends paid ad impressions to one replaceable sink and keeps one analytics host alive across
 * scene loads. OnAdRevenuePaidEvent writes through Sink, which builds a file-backed sink when none
 * is set, while the opened-ad hooks reach only for the host. Sink and host are separate shared
 * state, so logging an impression does not need the host.
 */
#include "services/analytics/AnalyticManager.h"

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "services/ServiceHooks.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {

std::unique_ptr<engine::Analytics>& SinkSlot() {
    static std::unique_ptr<engine::Analytics> sink = [] {
        // Registered inside the initialiser, so it happens once; after a reset the next Sink call
        // builds a new sink.
        engine::OnResetStatics([] { sink.reset(); });
        return std::unique_ptr<engine::Analytics>();
    }();
    return sink;
}

engine::Handle<AnalyticsInit>& Host() {
    static engine::Static<engine::Handle<AnalyticsInit>> host;
    return *host;
}

}  // namespace

engine::Analytics& AnalyticManager::Sink() {
    auto& sink = SinkSlot();
    if (!sink)
        sink = std::make_unique<engine::FileAnalytics>(ProfileFolder() / "analytics.jsonl",
                                                       Settings().analyticsFileBytes);
    return *sink;
}

// Destroys the previous sink, so a reference obtained from Sink must not be kept across this call.
// Passing null makes the next Sink call build the default file again.
void AnalyticManager::SetSink(std::unique_ptr<engine::Analytics> sink) {
    SinkSlot() = std::move(sink);
}

void AnalyticManager::OnAdRevenuePaidEvent(const std::string&, const engine::AdImpression& ad) {
    // The revenue goes out unconverted under a fixed USD label, so ad.revenue has to be in
    // dollars.
    Sink().LogEvent(PAID_AD_IMPRESSION, {{"ad_platform", std::string("Mediation")},
                                         {"ad_source", ad.networkName},
                                         {"ad_unit_name", ad.adUnitId},
                                         {"ad_format", ad.format},
                                         {"value", ad.revenue},
                                         {"currency", std::string("USD")}});
}

void AnalyticManager::EventOpenRewardAD() {
    AnalyticsInit::Instance();
    engine::AnalyticsParameters parameters{{PLAYCMENT, std::string("Rewarded")}};
    (void)parameters;  // built for the day a placement report is wanted; nothing is sent
}

void AnalyticManager::EventOpenInterstialAD() {
    AnalyticsInit::Instance();
}

void AnalyticManager::EventRewardAD(const std::string& indicator) {
    AnalyticsInit::Instance();
    engine::AnalyticsParameters parameters{{PLAYCMENT, std::string("Rewarded")},
                                           {END_MODE, indicator}};
    (void)parameters;
}

AnalyticsInit& AnalyticsInit::Instance() {
    auto& host = Host();
    if (!host) {
        auto& world = engine::World::Current();
        engine::Object* object = world.CreateObject("AnalyticsHost");
        world.DontDestroyOnLoad(object);
        AnalyticsInit* created = object->AddComponent<AnalyticsInit>();
        // Stored here as well as in Awake, so the handle is filled whichever of the two comes
        // first.
        host = created;
        created->Init();
    }
    return *host;
}

void AnalyticsInit::Awake() {
    // A host that is already in a scene claims the empty handle, which keeps Instance from making
    // a second one; a later host leaves the first in place.
    if (!Host()) Host() = this;
}

}  // namespace services
