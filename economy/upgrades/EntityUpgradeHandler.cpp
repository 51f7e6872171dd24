/*
 * Moves one upgradable entity through its levels: it looks up the next level's settings, decides
 * which payments are open, takes the payment and records the new level. Initialize has to run
 * before use, since it brings the saved level into range. Upgrade is the paid path and
 * UpgradeLevel the unpaid one; both end in SetLevel, which writes the saved data and tells
 * listeners.
 */
#include "economy/upgrades/EntityUpgradeHandler.h"

#include <string>

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"

EntityUpgradeHandler::EntityUpgradeHandler(UpgradableEntityType type, IUpgradableEntityData& data,
                                           const IUpgradableEntitySettings& settings,
                                           ISoftCurrencyWalletModel& softCurrencyWallet,
                                           IHardCurrencyWalletModel& hardCurrencyWallet,
                                           IAnalyticsManager& analyticsManager, IShopUnlockState& shop)
    : type(type),
      data(data),
      settings(settings),
      softCurrencyWallet(softCurrencyWallet),
      hardCurrencyWallet(hardCurrencyWallet),
      analyticsManager(analyticsManager),
      shop(shop) {}

// Returns null when there is nothing left to buy, and the other methods rely on that. With four
// entries, level 1 gives entry 2, while level 3 would need entry 4 and gives null; the range check
// keeps LevelSettings from being called with a bad index.
const IUpgradableLevelSettings* EntityUpgradeHandler::NextLevel() const {
    if (!HasAvailableLevels())
        return nullptr;
    const int next = Level() + 1;
    if (next < 0 || next >= settings.LevelCount())
        return nullptr;
    return &settings.LevelSettings(next);
}

// 0 means either that no level is left or that the next one has no coin price; CanUpgradeUsing
// treats both as not payable.
int EntityUpgradeHandler::UpgradeSCCost() const {
    const auto* next = NextLevel();
    return next ? next->UpgradeSCCost() : 0;
}

int EntityUpgradeHandler::UpgradeHCCost() const {
    const auto* next = NextLevel();
    return next ? next->UpgradeHCCost() : 0;
}

bool EntityUpgradeHandler::IsRewardAdAvailable() const {
    const auto* next = NextLevel();
    return next && next->IsRewardAdEnabled();
}

// Counts only coins, gems and ads; an unlocked shop alone does not make this true.
bool EntityUpgradeHandler::CanUpgrade() const {
    return CanUpgradeUsing(UpgradableEntityRewardType::SoftCurrency) ||
           CanUpgradeUsing(UpgradableEntityRewardType::HardCurrency) ||
           CanUpgradeUsing(UpgradableEntityRewardType::RewardAd);
}

bool EntityUpgradeHandler::CanUpgradeUsing(UpgradableEntityRewardType payment) const {
    const auto* next = NextLevel();
    if (next == nullptr)
        return false;
    switch (payment) {
        case UpgradableEntityRewardType::SoftCurrency:
            // The lower bound of 1 matters because a wallet can cover a price of 0, and a level
            // without a coin price would then look affordable to everyone.
            return next->UpgradeSCCost() >= 1 && softCurrencyWallet.CanSpend(next->UpgradeSCCost());
        case UpgradableEntityRewardType::HardCurrency:
            return next->UpgradeHCCost() >= 1 && hardCurrencyWallet.CanSpend(next->UpgradeHCCost());
        case UpgradableEntityRewardType::RewardAd:
            return next->IsRewardAdEnabled();
        case UpgradableEntityRewardType::ShopUnlocked:
            return shop.IsUnlocked();
        case UpgradableEntityRewardType::None:
            break;
    }
    return false;
}

void EntityUpgradeHandler::Initialize() {
    // SetLevel throws above the maximum, so a saved level 5 with a maximum of 3 is lowered to 3
    // first. These corrections write the data directly and raise no event.
    if (data.Level() > MaxLevel())
        data.SetLevel(MaxLevel());
    if (data.Level() < 0) {
        Engine::Debug::LogWarning("[EntityUpgradeHandler] The saved level " + std::to_string(data.Level()) +
                                  " of a " + UpgradableEntityTypeName(type) + " is below 0; it starts at 0.");
        data.SetLevel(0);
    }
    // Raises the level change even though the level stays the same, for example (2, 2), so
    // listeners learn the starting level.
    SetLevel(data.Level());
}

void EntityUpgradeHandler::SetLevel(int targetLevel) {
    // The check comes before the write, so a refused level leaves the data unchanged and listeners
    // uninformed.
    if (targetLevel > MaxLevel()) {
        throw Quorvane::InvalidOperationException(
            "Upgradable of Type " + UpgradableEntityTypeName(type) + " and level (" +
            std::to_string(targetLevel) + ") can not exceed max level (" + std::to_string(MaxLevel()) + ")");
    }
    const int previous = data.Level();
    data.SetLevel(targetLevel);
    levelChange.Invoke(previous, targetLevel);
}

bool EntityUpgradeHandler::Upgrade(UpgradableEntityRewardType payment) {
    // Only the currencies pay here; a rewarded ad's level is granted by UpgradeLevel once the video paid.
    // A level without a price in the currency is never bought for nothing, and a spend the wallet does not
    // cover is still asked for, so that the wallet reports the shortfall.
    const auto* next = NextLevel();
    if (next == nullptr)
        return false;
    bool paid = false;
    // The wallet raises its own events inside Spend, before the level rises, so their listeners
    // still see the old level. With 1 gem against a price of 3, the wallet reports 2 missing and
    // the level stays.
    if (payment == UpgradableEntityRewardType::SoftCurrency && next->UpgradeSCCost() >= 1)
        paid = softCurrencyWallet.Spend(next->UpgradeSCCost(), CurrencySpendSource::Upgrade);
    else if (payment == UpgradableEntityRewardType::HardCurrency && next->UpgradeHCCost() >= 1)
        paid = hardCurrencyWallet.Spend(next->UpgradeHCCost(), CurrencySpendSource::Upgrade);
    if (!paid)
        return false;
    UpgradeLevel();
    return true;
}

// Takes no payment itself. At the maximum level SetLevel throws, so neither the upgrade event nor
// the report goes out; otherwise analytics receives the new level, as Level() is read after the
// change.
void EntityUpgradeHandler::UpgradeLevel() {
    SetLevel(Level() + 1);
    upgrade.Invoke();
    analyticsManager.UpgradeComplete(UpgradableEntityTypeName(type), Level());
}
