#pragma once

#include "app/session/GameSession.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IPopupModel.h"

/// A prompt that asks the session's arbiter to open it, above every prompt of the game (which may be
/// waiting too), and counts its openings.
struct WaitingPrompt final : IPopupModel {
    int Priority() const override { return 1000; }
    void OpenPopup() override { ++opened; }
    /// Registers with the session's arbiter and asks it to open what waits, as a calm moment of play does.
    void AskNow() {
        IPopupManagerModel& prompts = *GameSession::Current()->PopupManager();
        prompts.RegisterPopup(this);
        prompts.TriggerPopups();
    }

    int opened = 0;
};
