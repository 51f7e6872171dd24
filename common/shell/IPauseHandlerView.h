#pragma once

#include <string>

#include "engine/core/Event.h"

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
