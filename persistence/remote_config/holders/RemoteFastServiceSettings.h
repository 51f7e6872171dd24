/*
 * Serves one record in two forms: the threshold list and the serve bonus go out as `SettingsRef`
 * handles made by `Part`, while the surplus time and the bare threshold numbers are returned by
 * value from `Current`.
 */
#pragma once

#include "persistence/remote_config/RemoteSettings.h"
#include "persistence/remote_config/RemoteSettingsHolder.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"

/// The holder of remote key "fastServiceSettings" (service grades and the serve bonus), read from the
/// registry at every call.
class RemoteFastServiceSettings final : public IFastServiceSettings,
                                        public Quorvane::RemoteConfig::RemoteSettingsHolder<
                                            RemoteFastServiceSettings, ::FastServiceSettings,
                                            &Quorvane::RemoteConfig::RemoteSettings::FastServiceSettings> {
public:
    Engine::Event<>& OnUpdate() override { return Updates(); }
    SettingsRef<std::vector<ThresholdSettings>> Thresholds() const override {
        return Part(&::FastServiceSettings::Thresholds);
    }
    SettingsRef<DishServeBonusSettings> ServeBonus() const override {
        return Part(&::FastServiceSettings::ServeBonus);
    }
    float MaximumSurplusTime() const override { return Current()->MaximumSurplusTime(); }
    // The vector is returned by value, so a list the caller keeps does not follow a later settings
    // change and must be fetched again.
    std::vector<float> GetThresholdsValues() const override { return Current()->GetThresholdsValues(); }
};
