#pragma once

#include "platform/ads/IMobileAds.h"

/// The ad network's global entry points as the game holds them: each call goes on to the network as it
/// is, so the provider and the debug options each keep one of their own over the one network.
class MobileAdsWrapper final : public IMobileAds {
public:
    /// Over the network's entry points, which must outlive the wrapper.
    explicit MobileAdsWrapper(IMobileAds& network) : network(network) {}

    void Initialize(std::function<void(InitializationStatus)> callback) override;
    void DisableMediationInitialization() override;
    void SetApplicationMuted(bool muted) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    RequestConfiguration GetRequestConfiguration() const override;
    void SetApplicationVolume(float volume) override;
    void SetiOSAppPauseOnBackground(bool pause) override;
    void OpenAdInspector(std::function<void(std::string)> callback) override;

private:
    IMobileAds& network;
};
