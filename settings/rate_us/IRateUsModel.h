#pragma once

#include "engine/core/Event.h"
#include "persistence/remote_config/records/RateUsSettings.h"
#include "settings/rate_us/RateUsPopupType.h"
#include "ui/shell/IPopupModel.h"

/// The rate-us flow: a saga-map popup asking whether the player enjoys the game, then for a review or
/// for feedback; any answer to the second question ends the flow for good.
class IRateUsModel : public IPopupModel {
public:
    /// The flow may run: the settings enable it and the player has not answered yet.
    virtual bool Enabled() const = 0;
    virtual RateUsTriggerType Trigger() const = 0;
    virtual int TriggerValue() const = 0;
    /// The question on screen.
    virtual RateUsPopupType LastOpenedPopupType() const = 0;
    virtual Engine::Event<RateUsPopupType>& OnOpenPopup() = 0;
    virtual Engine::Event<>& OnClosePopup() = 0;
    /// The player's no to the question on screen.
    virtual void CancelFeedback() = 0;
    /// The player's yes to the question on screen.
    virtual void ConfirmFeedback() = 0;
    /// Follows the saga map's animations unless the player has already given feedback.
    virtual void Initialize() = 0;
    /// Starts the in-app review without a question (the settings screen's rate button).
    virtual void OpenInAppReviewWithoutPopup() = 0;
    virtual void Dispose() = 0;
};
