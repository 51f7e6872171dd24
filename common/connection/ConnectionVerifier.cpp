/*
 * Polls reachability in a coroutine and raises the event only when the answer differs from the
 * last one stored.
 */
#include "common/connection/ConnectionVerifier.h"

#include "engine/web/Reachability.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"

namespace {
bool Reachable() {
    return Engine::Reachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}
}  // namespace

ConnectionVerifier::ConnectionVerifier(ICoroutineRunner* coroutineRunner)
    : routine(std::make_unique<UniqueCoroutine>(coroutineRunner)) {}

ConnectionVerifier::~ConnectionVerifier() {
    routine->Dispose();
}

void ConnectionVerifier::Initialize() {
    // Stored before the loop starts, so the starting state itself raises no event; listeners must
    // read HasConnection for it.
    hasConnection = Reachable();
    routine->Start(Watch());
}

Engine::Routine ConnectionVerifier::Watch() {
    while (true) {
        bool now = Reachable();
        if (now != hasConnection) {
            // Stored before the event, so a listener that asks HasConnection gets the new value.
            hasConnection = now;
            changed.Invoke(now);
        }
        co_yield Yielder::WaitOneSecond;
    }
}
