#pragma once

#include <string>

#include "common/shell/IPauseHandlerView.h"
#include "engine/core/Event.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace Engine {
class Animator;
}

/// The overlay as a scene component; its clips end with an event that calls ReadyToShowContent.
class PauseHandlerView final : public CoroutineRunnerBehaviour, public IPauseHandlerView {
public:
    void SetActive(bool active) override;
    void PlayAnimation(const std::string& animation) override;
    Engine::Event<>& OnReadyToShowContent() override { return ready; }
    /// Called by the animation event at the end of the pause clips.
    void ReadyToShowContent() { ready.Invoke(); }

protected:
    void Awake() override;

private:
    Engine::Animator* animator = nullptr;
    Engine::Event<> ready;
};
