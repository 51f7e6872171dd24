#pragma once

#include "common/ads/AbstractRewardedAdController.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/ads/placements/RandomRewardView.h"

/// Binds the random gift to its popup: the offer opens it, a payment or a cancel closes it, and
/// closing the popup otherwise (the back key) cancels the offer.
class RandomRewardController final
    : public AbstractRewardedAdController<IRandomRewardModel, RandomRewardView> {
public:
    RandomRewardController(IRandomRewardModel& model, RandomRewardView& view)
        : AbstractRewardedAdController(model, &view) {}
    ~RandomRewardController() override { Dispose(); }

    /// The base binding, then the popup's screen priority from the gift's.
    void Initialize() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleClose();
    void HandleShowOffer(RandomRewardType type);
    void HandleRewardText(const std::string& text);
    void HandleCancel() { model.Cancel(); }
    void HandlePopupClosed();

    Engine::Weak<RandomRewardPopup> boundPopup;
    bool offerOpen = false;
};
