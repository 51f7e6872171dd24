#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"

/// The holder of remote key "energySettings" (tuning of the energy a player spends to start stages), read
/// from the registry at every call.
class RemoteEnergySettings final
    : public IEnergySettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteEnergySettings, ::EnergySettings, &Quorvane::RemoteConfig::RemoteSettings::EnergySettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    int TimePerEnergy() const override { return Current()->TimePerEnergy(); }
    int EnergyPerGain() const override { return Current()->EnergyPerGain(); }
    ::EnergyCostType EnergyCostType() const override { return Current()->EnergyCostType(); }
    EnergyRechargeCostType RechargeCostType() const override { return Current()->RechargeCostType(); }
    int MaxEnergy() const override { return Current()->MaxEnergy(); }
    int StagePlayCost() const override { return Current()->StagePlayCost(); }
    int FtueStage() const override { return Current()->FtueStage(); }
    int RewardedVideoRecharge() const override { return Current()->RewardedVideoRecharge(); }
    int RewardedVideoLimit() const override { return Current()->RewardedVideoLimit(); }
    int EnergyHCCost() const override { return Current()->EnergyHCCost(); }
    int EnergyHCAmount() const override { return Current()->EnergyHCAmount(); }
    float HCCostMultiplier() const override { return Current()->HCCostMultiplier(); }
};
