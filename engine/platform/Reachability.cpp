/*
 * Answers from a cached result: Reach() runs a check only when nothing is cached yet, Update()
 * renews the result once enough frame time has added up, and a pinned answer goes before both.
 * Pin, cache, timer and replacement check share one state object.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Statics.h"

namespace engine {

namespace {

struct ReachState {
    std::optional<bool> forced;
    std::optional<NetworkReach> last;
    double sinceCheck = 0;
    std::function<NetworkReach()> check;
};

Static<ReachState> g_reach;

void CheckNow() {
    g_reach->last = g_reach->check ? g_reach->check() : Reachability::CheckInterfaces();
    g_reach->sinceCheck = 0;
}

}  // namespace

NetworkReach Reachability::CheckInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReach::NotReachable;
    NetworkReach reach = NetworkReach::NotReachable;
    // The first interface that is up, running, not loopback and has an address decides, so
    // ViaCarrier can come only from a replaced check.
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        if (up && !loopback && entry->ifa_addr) {
            reach = NetworkReach::ViaLocalArea;
            break;
        }
    }
    freeifaddrs(list);
    return reach;
}

NetworkReach Reachability::Reach() {
    if (g_reach->forced) {
        return *g_reach->forced ? NetworkReach::ViaLocalArea : NetworkReach::NotReachable;
    }
    if (!g_reach->last) CheckNow();
    return *g_reach->last;
}

void Reachability::SetForced(std::optional<bool> online) {
    g_reach->forced = online;
}

std::optional<bool> Reachability::Forced() {
    return g_reach->forced;
}

void Reachability::Update(double realSeconds) {
    // No time adds up while the answer is pinned.
    if (g_reach->forced) return;
    g_reach->sinceCheck += realSeconds;
    if (!g_reach->last || g_reach->sinceCheck >= kRecheckSeconds) CheckNow();
}

void Reachability::SetCheck(std::function<NetworkReach()> check) {
    g_reach->check = std::move(check);
    // Without a cached answer the next unpinned Reach() or Update() runs the new check at once.
    g_reach->last.reset();
}

}  // namespace engine
