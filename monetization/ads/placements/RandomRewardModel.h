#pragma once

#include <functional>
#include <vector>

#include "common/stage/IStageManagerModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/ICurrencyWallet.h"
#include "foundation/providers/IRandomProvider.h"
#include "monetization/IShopModel.h"
#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/ads/placements/IStageCooldownAdManagerModel.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/remote_config/interfaces/ads/IRandomRewardSettings.h"
#include "ui/shell/IPopupManagerModel.h"
#include "ui/shell/IPopupModel.h"

/// The random gift: after the saga map's post-stage animations, or when the shop or the upgrade menu
/// closes, it registers with the popup manager once its cooldown of finished stages has run out; the
/// popup draws a kind by weight and an amount that grows with the unlocked restaurants. A gift that
/// cannot be drawn (no paying kind with a weight and an amount) is not offered.
class RandomRewardModel final : public BaseAdModel, public IRandomRewardModel, public IPopupModel {
public:
    /// What the gift reads and pays into; everything must outlive the model.
    struct Dependencies {
        IShopModel& shop;
        IEnergyModel& energy;
        AdCooldownData* data;
        Quorvane::IRandomProvider& random;
        /// Whether a tutorial step is running.
        std::function<bool()> anyTutorialStarted;
        const IRandomRewardSettings& settings;
        /// Raised when the saga map's post-stage animations end, right before the popups are triggered.
        Engine::Event<>& sagaMapAnimationsFinished;
        IStageManagerModel& stageManager;
        /// The 0-based index of the highest unlocked restaurant.
        std::function<int()> highestUnlockedRestaurant;
        ICurrencyWallet<int>& softCurrencyWallet;
        ICurrencyWallet<int>& hardCurrencyWallet;
        IStageCooldownAdManagerModel& stageCooldownManager;
        IPopupManagerModel& popupManager;
    };

    RandomRewardModel(IAdManager& adManager, IAnalyticsManager& analyticsManager, Dependencies dependencies);

    Engine::Event<>& OnClose() override { return close; }
    Engine::Event<RandomRewardType>& OnShowOffer() override { return showOffer; }
    Engine::Event<const std::string&>& OnRewardTextChanged() override { return rewardTextChanged; }
    bool Enabled() const override;
    int Cooldown() const override { return deps.data->Cooldown; }
    /// Negative values are ignored.
    void SetCooldown(int value);
    int Priority() const override;
    RandomRewardType CurrentRewardType() const override { return currentRewardType; }
    int CurrentRewardAmount() const override { return currentRewardAmount; }
    void UpdateUpgradeManager(IUpgradeManagerModel& upgradeManager) override;
    void Cancel() override;
    /// Draws the kind and the amount and shows the offer (the popup manager calls it).
    void OpenPopup() override;

    /// The base amount of a kind's settings for a number of unlocked restaurants; 0 when none applies.
    static int BaseAmount(const RandomCurrencyRewardSettings& amounts, int restaurantsUnlocked);

protected:
    void CheckData() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void GiveReward() override;
    void SendAnalytics() override;
    void UpdateRewardedStatus() override;
    AdSource GetAdSource() const override { return AdSource::RandomAdReward; }

private:
    /// The chances the gift may draw now: paying kinds with a positive weight, without energy while
    /// energy is infinite. A kind's base amount may be 0.
    std::vector<RandomRewardChance> DrawableChances() const;
    SettingsRef<RandomCurrencyRewardSettings> AmountsOf(RandomRewardType type) const;
    void Evaluate();
    void HandleStageFinished() { SetCooldown(std::max(0, Cooldown() - 1)); }
    void HandleAnimationsFinished();
    void HandleShopClosed() { Evaluate(); }
    void HandleUpgradeMenuClosed();
    void SetRewardText(const std::string& value);

    Dependencies deps;
    IUpgradeManagerModel* upgradeManager = nullptr;
    RandomRewardType currentRewardType = RandomRewardType::None;
    int currentRewardAmount = 0;
    std::string rewardText;
    Engine::Event<> close;
    Engine::Event<RandomRewardType> showOffer;
    Engine::Event<const std::string&> rewardTextChanged;
};
