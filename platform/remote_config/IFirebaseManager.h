#pragma once

namespace Platform::Firebase {

/// The Firebase hub as its services' clients see it.
class IFirebaseManager {
public:
    virtual ~IFirebaseManager() = default;
    /// Whether the Firebase services may be used now (their dependencies are resolved and the hub has
    /// not been disposed). May be asked from any thread.
    virtual bool Available() const = 0;
};

}  // namespace Platform::Firebase
