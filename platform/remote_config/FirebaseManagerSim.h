#pragma once

#include <atomic>

#include "platform/remote_config/IFirebaseManager.h"

namespace Platform::Firebase {

/// A hub whose availability is set by hand (tests, and runs without the real hub).
class FirebaseManagerSim final : public IFirebaseManager {
public:
    explicit FirebaseManagerSim(bool available = true) : available(available) {}
    bool Available() const override { return available.load(); }
    /// Makes the hub report itself available or not; safe from any thread.
    void SetAvailable(bool value) { available.store(value); }

private:
    std::atomic<bool> available;
};

}  // namespace Platform::Firebase
