#pragma once

#include "engine/core/Object.h"
#include "foundation/core/IDisposable.h"
#include "settings/rate_us/IRateUsModel.h"
#include "settings/rate_us/RateUsPopup.h"

/// Shows the rate-us model's questions on the popup and hands the popup's answers to the model.
class RateUsController final : public IDisposable {
public:
    RateUsController(IRateUsModel& model, RateUsPopup& popup);
    ~RateUsController() override { Dispose(); }
    /// Copies the model's priority to the popup and subscribes both ways.
    void Initialize();
    void Dispose() override;

private:
    void Open(RateUsPopupType type);
    void Close();
    void No() { model.CancelFeedback(); }
    void Yes() { model.ConfirmFeedback(); }

    IRateUsModel& model;
    Engine::Weak<RateUsPopup> popup;
    bool subscribed = false;
};
