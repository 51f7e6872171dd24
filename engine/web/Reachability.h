#pragma once

namespace Engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// Internet reachability. There is no network here, so it is a setting: reachable by default,
/// turned off with --offline or by tests.
class Reachability {
public:
    static NetworkReachability internetReachability() { return current; }
    static void Set(NetworkReachability value) { current = value; }

private:
    static inline NetworkReachability current = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace Engine
