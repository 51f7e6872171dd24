/*
 * Runs the gift in two steps. Evaluate, reached when the map animations end or the shop or the
 * upgrade menu closes, checks the conditions and registers with the popup manager; OpenPopup later
 * draws the kind and the amount and announces them. The drawn values stay in the model until the
 * next draw, and GiveReward and the analytics read them. Paying and cancelling both restart the
 * cooldown, which a finished stage lowers by one, down to 0.
 */
#include "monetization/ads/placements/RandomRewardModel.h"

#include <algorithm>
#include <cmath>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "engine/core/Debug.h"
#include "foundation/extensions/RandomUtils.h"

RandomRewardModel::RandomRewardModel(IAdManager& adManager, IAnalyticsManager& analyticsManager,
                                     Dependencies dependencies)
    : BaseAdModel(adManager, &analyticsManager), deps(std::move(dependencies)) {}

bool RandomRewardModel::Enabled() const {
    auto general = deps.settings.General();
    return general && general->Enabled();
}

int RandomRewardModel::Priority() const {
    auto general = deps.settings.General();
    return general ? general->Priority() : 0;
}

void RandomRewardModel::SetCooldown(int value) {
    if (value >= 0)
        deps.data->Cooldown = value;
}

void RandomRewardModel::CheckData() {
    auto general = deps.settings.General();
    if (general && general->ResetAfterClosingGame())
        SetCooldown(0);
}

void RandomRewardModel::AddListeners() {
    deps.shop.OnClose().Add(this, &RandomRewardModel::HandleShopClosed);
    deps.stageManager.OnStageFinished().Add(this, &RandomRewardModel::HandleStageFinished);
    deps.sagaMapAnimationsFinished.Add(this, &RandomRewardModel::HandleAnimationsFinished);
}

void RandomRewardModel::RemoveListeners() {
    deps.shop.OnClose().Remove(this, &RandomRewardModel::HandleShopClosed);
    deps.stageManager.OnStageFinished().Remove(this, &RandomRewardModel::HandleStageFinished);
    deps.sagaMapAnimationsFinished.Remove(this, &RandomRewardModel::HandleAnimationsFinished);
    // AddListeners does not subscribe to the upgrade menu; UpdateUpgradeManager does, so a
    // non-null pointer marks a subscription to drop here.
    if (upgradeManager != nullptr)
        upgradeManager->OnClose().Remove(this, &RandomRewardModel::HandleUpgradeMenuClosed);
    upgradeManager = nullptr;
}

// Unsubscribing first keeps a single subscription even when the same menu is passed twice. The
// earlier menu must still exist at this point.
void RandomRewardModel::UpdateUpgradeManager(IUpgradeManagerModel& menu) {
    if (upgradeManager != nullptr)
        upgradeManager->OnClose().Remove(this, &RandomRewardModel::HandleUpgradeMenuClosed);
    upgradeManager = &menu;
    upgradeManager->OnClose().Add(this, &RandomRewardModel::HandleUpgradeMenuClosed);
}

void RandomRewardModel::HandleAnimationsFinished() {
    // Closing the shop skips both of these checks and goes straight to Evaluate.
    if (deps.stageManager.HasPlayedAnyStage() && !deps.stageCooldownManager.WasAnyRewardGranted())
        Evaluate();
}

void RandomRewardModel::HandleUpgradeMenuClosed() {
    if (upgradeManager != nullptr && !upgradeManager->WasUpgradedUsingRewardAd())
        Evaluate();
}

void RandomRewardModel::Evaluate() {
    auto general = deps.settings.General();
    // The cooldown must be exactly 0 and the stage minimum is inclusive: with a minimum of 10, a
    // highest stage of 10 passes.
    if (!(Enabled() && IsAdAvailable() && general &&
          deps.stageManager.HighestStage() >= general->MinimumStages() && Cooldown() == 0)) {
        SetIsButtonAvailable(false);
        return;
    }
    if (DrawableChances().empty()) {
        Engine::Debug::LogWarning(
            "The random gift has no kind to draw (no paying kind with a weight); it is not "
            "offered");
        SetIsButtonAvailable(false);
        return;
    }
    // An empty callback counts as no tutorial. During a tutorial the gift is not registered; a
    // later trigger evaluates it afresh.
    const bool tutorial = deps.anyTutorialStarted && deps.anyTutorialStarted();
    SetIsButtonAvailable(!tutorial);
    if (!tutorial)
        deps.popupManager.RegisterPopup(this);
}

SettingsRef<RandomCurrencyRewardSettings> RandomRewardModel::AmountsOf(RandomRewardType type) const {
    switch (type) {
        case RandomRewardType::SoftCurrency:
            return deps.settings.SoftCurrency();
        case RandomRewardType::HardCurrency:
            return deps.settings.HardCurrency();
        case RandomRewardType::Energy:
            return deps.settings.Energy();
        case RandomRewardType::None:
            break;
    }
    return nullptr;
}

// Walks from the last entry back and takes the first threshold reached, so the list must be
// ordered by rising restaurant count. With thresholds 1, 3 and 5 and 4 restaurants unlocked, 5
// fails and the amount for 3 is returned.
int RandomRewardModel::BaseAmount(const RandomCurrencyRewardSettings& amounts, int restaurantsUnlocked) {
    const auto& rewards = amounts.Rewards();
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
        if (restaurantsUnlocked >= it->RestaurantsUnlocked())
            return it->Amount();
    }
    return 0;
}

std::vector<RandomRewardChance> RandomRewardModel::DrawableChances() const {
    std::vector<RandomRewardChance> chances;
    auto general = deps.settings.General();
    if (!general)
        return chances;
    const bool infiniteEnergy = deps.energy.HasInfiniteEnergy();
    for (const RandomRewardChance& chance : general->Chances()) {
        if (!(chance.Chance() > 0) || (infiniteEnergy && chance.Type() == RandomRewardType::Energy))
            continue;
        // A kind whose amounts start beyond the player's progress stays in the draw with a base of 0:
        // dropping it would raise the odds of the other kinds above their configured weights.
        if (AmountsOf(chance.Type()))
            chances.push_back(chance);
    }
    return chances;
}

void RandomRewardModel::OpenPopup() {
    // Computed again because the state may have changed since Evaluate, for instance by energy
    // becoming infinite.
    std::vector<RandomRewardChance> chances = DrawableChances();
    if (chances.empty()) {
        Engine::Debug::LogWarning("The random gift has no kind to draw; its popup does not open");
        SetIsButtonAvailable(false);
        return;
    }
    const RandomRewardType kind =
        Quorvane::RandomUtils::WeightedRandom(
            chances, [](const RandomRewardChance& c) { return c.Chance(); }, deps.random)
            .Type();
    // DrawableChances keeps only kinds that have amount settings, and the unchecked dereferences
    // below rely on that.
    auto amounts = AmountsOf(kind);
    const float variance = amounts->Variance();
    // A variance of 0.2 gives a multiplier between 0.8 and 1.2.
    const float multiplier = deps.random.Range(1.0f - variance, 1.0f + variance);
    // The callback gives a 0-based index, so 1 is added to get a count; without a callback the
    // count is 1.
    const int restaurants = (deps.highestUnlockedRestaurant ? deps.highestUnlockedRestaurant() : 0) + 1;
    const int base = BaseAmount(*amounts, restaurants);
    // Rounded up, so a positive base with a positive multiplier pays at least 1: 5 times 0.9 is
    // 4.5 and pays 5. A base of 0 still pays 0.
    currentRewardAmount = static_cast<int>(std::ceil(multiplier * static_cast<float>(base)));
    currentRewardType = kind;
    // The type and the amount are stored before the events go out, so a listener that reads the
    // model sees the new draw.
    showOffer.Invoke(kind);
    SetRewardText(std::to_string(currentRewardAmount));
    analyticsManager->RandomRewardOpen(RandomRewardTypeName(kind));
}

void RandomRewardModel::GiveReward() {
    switch (currentRewardType) {
        case RandomRewardType::SoftCurrency:
            deps.softCurrencyWallet.Earn(currentRewardAmount, CurrencyEarnSource::RandomReward);
            break;
        case RandomRewardType::HardCurrency:
            deps.hardCurrencyWallet.Earn(currentRewardAmount, CurrencyEarnSource::RandomReward);
            break;
        case RandomRewardType::Energy:
            deps.energy.Restore(currentRewardAmount);
            break;
        case RandomRewardType::None:
            break;
    }
    close.Invoke();
}

void RandomRewardModel::SendAnalytics() {
    analyticsManager->RandomReward(RandomRewardTypeName(currentRewardType));
}

void RandomRewardModel::UpdateRewardedStatus() {
    BaseAdModel::UpdateRewardedStatus();
    auto general = deps.settings.General();
    SetCooldown(general ? general->Cooldown() : 0);
    Reset();
}

// The refusal is reported only if the reward was not granted, but the cooldown restarts and the
// close event is raised either way.
void RandomRewardModel::Cancel() {
    if (!WasRewardGranted())
        analyticsManager->RandomRewardClose(RandomRewardTypeName(currentRewardType));
    auto general = deps.settings.General();
    SetCooldown(general ? general->Cooldown() : 0);
    close.Invoke();
}

void RandomRewardModel::SetRewardText(const std::string& value) {
    rewardText = value;
    rewardTextChanged.Invoke(rewardText);
}
