#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/ads/IStageInterstitialAdSettings.h"

/// The holder of remote key "stageInterstitialAdSettings" (tuning of the interstitial ad around stages), read
/// from the registry at every call.
class RemoteStageInterstitialAdSettings final
    : public IStageInterstitialAdSettings,
      public Quorvane::RemoteConfig::RemoteSettingsHolder<
          RemoteStageInterstitialAdSettings, ::StageInterstitialAdSettings,
          &Quorvane::RemoteConfig::RemoteSettings::StageInterstitialAdSettings> {
public:
    /// Raised on the main thread after the value changed; not part of the settings interface.
    Engine::Event<>& OnUpdate() { return Updates(); }
    bool Enabled() const override { return Current()->Enabled(); }
    int Cooldown() const override { return Current()->Cooldown(); }
    int MinimumStages() const override { return Current()->MinimumStages(); }
    InterstitialAdPlacementType PlacementType() const override { return Current()->PlacementType(); }
};
