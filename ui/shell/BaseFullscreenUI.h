#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/shell/CloseableUI.h"

/// A full-screen screen that plays its "Enter" state when it opens.
class BaseFullscreenUI : public CloseableUI {
public:
    /// Raised whenever any full-screen screen opens.
    static Engine::Event<>& OnUIOpened() { return uiOpened; }
    /// Raised whenever any full-screen screen closes.
    static Engine::Event<>& OnUIClosed() { return uiClosed; }

    /// Activates the screen (joining the stack), raises OnUIOpened, then plays "Enter" on the
    /// animator and disables the animator afterwards.
    virtual void Open();
    /// The base close, then OnUIClosed.
    void OnClosed() override;

    /// Template data: the screen's animator.
    Engine::Animator* GetAnimator() const { return animator.Get(); }
    void SetAnimator(Engine::Animator* value) { animator = value; }

private:
    Engine::Weak<Engine::Animator> animator;
    static inline Engine::Event<> uiOpened;
    static inline Engine::Event<> uiClosed;
};
