#pragma once

#include "engine/core/Event.h"

/// The game pause, held by any number of lock objects; while any is held the time scale is 0.
class IPauseHandlerModel {
public:
    virtual ~IPauseHandlerModel() = default;
    virtual bool Paused() const = 0;
    /// The pause animation has finished during the current pause.
    virtual bool ReadyToShowContent() const = 0;
    /// More pauses than the slow-pause limit have started since the model was made.
    virtual bool FastPause() const = 0;
    /// Adds a lock; the first lock pauses the game.
    virtual void Pause(const void* lock) = 0;
    /// Removes a lock; the last one released resumes the game.
    virtual void Unpause(const void* lock) = 0;
    virtual void SetReadyToShowContent() = 0;
    virtual Engine::Event<bool>& OnPauseChange() = 0;
    virtual Engine::Event<>& OnReadyToShowContent() = 0;
};
