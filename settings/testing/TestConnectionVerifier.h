#pragma once

#include "common/connection/ConnectionVerifier.h"

namespace Quorvane::Testing {

/// A connection the test sets; listeners hear of it only when the test raises the change.
class TestConnectionVerifier final : public IConnectionVerifier {
public:
    bool HasConnection() const override { return hasConnection; }
    Engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
    void Initialize() override {}

    /// Changes the answer at once and notifies nobody.
    void SetHasConnection(bool value) { hasConnection = value; }
    /// Raises OnConnectionStatusChanged with the current answer.
    void RaiseStatusChanged() { changed.Invoke(hasConnection); }

private:
    bool hasConnection = false;
    Engine::Event<bool> changed;
};

}  // namespace Quorvane::Testing
