#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace Engine {
class Animator;
}
class IPauseHandlerModel;

/// The overlay shown while the game is paused; the end of its animation lets paused content show.
class IPauseHandlerView {
public:
    virtual ~IPauseHandlerView() = default;
    virtual void SetActive(bool active) = 0;
    /// Plays the animator state, then disables the animator.
    virtual void PlayAnimation(const std::string& animation) = 0;
    /// Raised by the end of the pause animation.
    virtual Engine::Event<>& OnReadyToShowContent() = 0;
};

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

class IPauseHandlerController {
public:
    virtual ~IPauseHandlerController() = default;
    /// Stops following the model and the view.
    virtual void Dispose() = 0;
};

/// Shows the overlay while the game is paused and reports the end of its animation to the model.
class PauseHandlerController final : public IPauseHandlerController {
public:
    PauseHandlerController(IPauseHandlerModel& model, IPauseHandlerView& view);
    ~PauseHandlerController() override;
    void Dispose() override;

private:
    void HandlePauseChange(bool paused);
    void HandleReadyToShowContent();

    IPauseHandlerModel& model;
    IPauseHandlerView& view;
    bool disposed = false;
};
