#pragma once

#include "engine/core/Event.h"

/// The application's pause and resume, as two events raised in order.
class IApplicationPauseNotifier {
public:
    virtual ~IApplicationPauseNotifier() = default;
    /// Raised with true when the application pauses and false when it resumes.
    virtual Engine::Event<bool>& OnPause() = 0;
    /// Raised right after OnPause with the same value.
    virtual Engine::Event<bool>& OnLatePause() = 0;
};
