#pragma once
// Whether the internet can be reached, as the game asks before it offers
// anything that needs it. By default a cheap look at the network interfaces,
// repeated every few seconds from the frame and never waiting on the network;
// the app or a script can set the answer instead ("online on|off").

#include <functional>
#include <optional>

namespace engine {

enum class NetworkReach {
    NotReachable,
    ViaCarrier,    // a phone's data network
    ViaLocalArea,  // a wired or wireless local network
};

class Reachability {
public:
    static constexpr double kRecheckSeconds = 3;

    /// The current answer; the first call checks at once.
    static NetworkReach Reach();
    static bool IsOnline() { return Reach() != NetworkReach::NotReachable; }

    /// Pins the answer (true: reachable over the local network), or with
    /// nullopt goes back to checking.
    static void SetForced(std::optional<bool> online);
    static std::optional<bool> Forced();

    /// Called each frame with real time; checks again when the period is up.
    static void Update(double realSeconds);

    /// Replaces the check, for tests; an empty function restores the default.
    static void SetCheck(std::function<NetworkReach()> check);

    /// The default check: is any interface but loopback up with an address?
    static NetworkReach CheckInterfaces();
};

}  // namespace engine
