/*
 * Sells energy for gems at a price that grows with each purchase and is kept in the saved energy
 * data. Every price change goes through SetCost, which stores it, re-evaluates the button flag and
 * raises both events. Wallet changes re-evaluate the flag alone.
 */
#include "economy/energy/EnergyHardCurrencyModel.h"

#include <cmath>

#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/IShopUnlockState.h"
#include "economy/wallets/SaturatingInt.h"
#include "persistence/records/EnergyData.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"

EnergyHardCurrencyModel::EnergyHardCurrencyModel(EnergyData& data, IEnergyModel& energy,
                                                 IHardCurrencyWalletModel& wallet,
                                                 const IEnergySettings& settings,
                                                 const IShopUnlockState& shop)
    : data(data), energy(energy), wallet(wallet), settings(settings), shop(shop) {}

EnergyHardCurrencyModel::~EnergyHardCurrencyModel() {
    Dispose();
}

int EnergyHardCurrencyModel::Cost() const {
    return data.HardCurrencyCost;
}
int EnergyHardCurrencyModel::InitialCost() const {
    return settings.EnergyHCCost();
}
int EnergyHardCurrencyModel::RecoveredEnergyAmount() const {
    return settings.EnergyHCAmount();
}
float EnergyHardCurrencyModel::CostMultiplier() const {
    return settings.HCCostMultiplier();
}

// Even an unchanged saved price goes through SetCost, as that is what sends listeners their first
// values. Calling this again repeats the pricing but does not subscribe twice.
void EnergyHardCurrencyModel::Initialize() {
    // The price restarts only here, once a session, and only when no energy was recharged today: within
    // a session it keeps growing across midnight.
    if (energy.WasLastRechargeBeforeToday() || data.IsNullHardCurrencyCost())
        SetCost(InitialCost());
    else
        SetCost(data.HardCurrencyCost);
    if (!listening) {
        wallet.OnChange().Add(this, &EnergyHardCurrencyModel::HandleGemsChanged);
        listening = true;
    }
}

void EnergyHardCurrencyModel::Buy() {
    // Payment comes first, so a refused spend changes neither energy nor price.
    if (!wallet.Spend(Cost(), CurrencySpendSource::EnergyReward))
        return;  // the wallet reports the shortfall itself
    energy.RestoreUsingHardCurrency();
    // Raised only after the old price was paid. This also re-evaluates the flag, since the
    // remaining gems may not cover the new price.
    SetCost(NextCost(Cost(), CostMultiplier()));
    rewardGranted.Invoke();
}

void EnergyHardCurrencyModel::Dispose() {
    if (listening) {
        wallet.OnChange().Remove(this, &EnergyHardCurrencyModel::HandleGemsChanged);
        listening = false;
    }
}

// With a multiplier of 1.5, a price of 50 becomes 75, and 75 becomes 112.5, rounded up to 113.
int EnergyHardCurrencyModel::NextCost(int cost, float multiplier) {
    const float grown = std::ceil(multiplier * static_cast<float>(cost));
    // A NaN multiplier leaves the price as it was.
    if (std::isnan(grown))
        return cost;
    // The limit is 2 to the power 31, one above the largest int. It is tested before the cast
    // because converting a float too large for the integer type is undefined behaviour.
    if (grown >= 2147483648.0f)
        return SaturatingInt(INT64_MAX);
    return SaturatingInt(static_cast<std::int64_t>(grown));
}

void EnergyHardCurrencyModel::SetCost(int value) {
    // Stored first, because the evaluation below reads the price back through Cost.
    data.HardCurrencyCost = value;
    EvaluateInteractable();
    costChanged.Invoke(data.HardCurrencyCost);
}

void EnergyHardCurrencyModel::EvaluateInteractable() {
    // With the shop unlocked a tap without the gems still reaches the wallet's failure path, which
    // leads on to the shop.
    isInteractable = shop.IsUnlocked() || wallet.CanSpend(Cost());
    interactabilityChanged.Invoke(isInteractable);
}
