/*
 * Declares the gem refill model, which combines the saved price, the energy, the wallet, the
 * settings and the shop's lock state. Listeners get the price, the button flag and each granted
 * reward as separate events. Initialize must run before the flag means anything.
 */
#pragma once

#include "economy/energy/IEnergyHardCurrencyModel.h"
#include "engine/core/Event.h"

struct EnergyData;
class IEnergyModel;
class IEnergySettings;
class IHardCurrencyWalletModel;
class IShopUnlockState;

class EnergyHardCurrencyModel final : public IEnergyHardCurrencyModel {
public:
    /// Everything given must outlive the model.
    EnergyHardCurrencyModel(EnergyData& data, IEnergyModel& energy, IHardCurrencyWalletModel& wallet,
                            const IEnergySettings& settings, const IShopUnlockState& shop);
    ~EnergyHardCurrencyModel() override;
    EnergyHardCurrencyModel(const EnergyHardCurrencyModel&) = delete;
    EnergyHardCurrencyModel& operator=(const EnergyHardCurrencyModel&) = delete;

    Engine::Event<>& OnRewardGranted() override { return rewardGranted; }
    Engine::Event<bool>& OnInteractabilityChanged() override { return interactabilityChanged; }
    Engine::Event<int>& OnCostChanged() override { return costChanged; }
    bool IsInteractable() const override { return isInteractable; }
    int Cost() const override;
    int InitialCost() const override;
    int RecoveredEnergyAmount() const override;
    float CostMultiplier() const override;
    void Initialize() override;
    void Buy() override;
    void Dispose() override;

    /// The price after one purchase at `cost`: rounded up, and held at the largest whole number
    /// rather than wrapping round after very many purchases.
    static int NextCost(int cost, float multiplier);

private:
    void SetCost(int value);
    void EvaluateInteractable();
    // The amount passed by the wallet is ignored; affordability is asked of the wallet again.
    void HandleGemsChanged(int) { EvaluateInteractable(); }

    // Holds the current price, so the growth carries over to a new model built on the same data.
    EnergyData& data;
    IEnergyModel& energy;
    IHardCurrencyWalletModel& wallet;
    const IEnergySettings& settings;
    const IShopUnlockState& shop;
    // Result of the last evaluation, refreshed on price and wallet changes and not on reading.
    bool isInteractable = false;
    // Guards the wallet subscription, so that Initialize adds it once and Dispose can be repeated.
    bool listening = false;
    Engine::Event<> rewardGranted;
    Engine::Event<bool> interactabilityChanged;
    Engine::Event<int> costChanged;
};
