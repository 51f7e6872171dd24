#pragma once

#include <set>

#include "common/shell/IPauseHandlerModel.h"
#include "foundation/providers/ITimeProvider.h"

/// Counts the pause locks and drives the time scale.
class PauseHandlerModel final : public IPauseHandlerModel {
public:
    explicit PauseHandlerModel(Quorvane::ITimeProvider& time);

    bool Paused() const override { return paused; }
    bool ReadyToShowContent() const override { return readyToShowContent; }
    bool FastPause() const override;
    void Pause(const void* lock) override;
    void Unpause(const void* lock) override;
    void SetReadyToShowContent() override;
    Engine::Event<bool>& OnPauseChange() override { return pauseChange; }
    Engine::Event<>& OnReadyToShowContent() override { return readyEvent; }
    /// Drops every lock, restores the time scale and reports the game as unpaused.
    void Dispose();

private:
    void Evaluate();

    Quorvane::ITimeProvider& time;
    std::set<const void*> locks;
    bool paused = false;
    bool readyToShowContent = false;
    int pauseStarts = 0;
    Engine::Event<bool> pauseChange;
    Engine::Event<> readyEvent;
};
