#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdView.h"
#include "monetization/shop/kit/ShopItemView.h"

class DailyDealsItemRewardAdView;

/// One daily deal: the shop entry with the deal's name, the ad button that replaces the regular one for
/// an ad-paid deal, and an overlay over a deal that cannot be bought.
class DailyDealsItemView final : public ShopItemView {
public:
    /// Template data.
    struct DealParts {
        Engine::Text* itemName = nullptr;
        DailyDealsItemRewardAdView* rewardAdView = nullptr;
        Engine::GameObject* regularButtonContainer = nullptr;
        Engine::GameObject* disabledOverlay = nullptr;
    };
    void SetDealParts(const DealParts& value);

    DailyDealsItemRewardAdView* RewardAdView() const { return rewardAdView.Get(); }
    Engine::GameObject* DisabledOverlay() const { return disabledOverlay.Get(); }
    void SetItemName(const std::string& text);
    const std::string& ItemName() const;
    /// Shows the ad button and hides the regular one when enabled, the opposite otherwise.
    void SetAdButtonEnabled(bool enabled);
    /// The entry's button, and the overlay shown when not interactable.
    void SetInteractable(bool value);

private:
    Engine::Weak<Engine::Text> itemName;
    Engine::Weak<DailyDealsItemRewardAdView> rewardAdView;
    Engine::Weak<Engine::GameObject> regularButtonContainer;
    Engine::Weak<Engine::GameObject> disabledOverlay;
};
