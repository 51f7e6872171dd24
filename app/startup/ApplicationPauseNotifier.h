#pragma once

#include "common/shell/IApplicationPauseNotifier.h"
#include "foundation/routines/ICoroutineRunner.h"

/// Relays the engine's pause reports as OnPause then OnLatePause; also a routine host.
class ApplicationPauseNotifier final : public CoroutineRunnerBehaviour, public IApplicationPauseNotifier {
public:
    Engine::Event<bool>& OnPause() override { return onPause; }
    Engine::Event<bool>& OnLatePause() override { return onLatePause; }
    /// Raises both events exactly as an engine report would.
    void ForcePause(bool pauseStatus);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandlePause(bool paused) { ForcePause(paused); }
    Engine::Event<bool> onPause;
    Engine::Event<bool> onLatePause;
};
