/*
 * Passes each call straight on to the network object, so that the provider can depend on the
 * IMobileAds interface alone. It keeps no state about the calls and checks no arguments, so values
 * such as the volume arrive exactly as given.
 */
#include "monetization/ads/network/MobileAdsWrapper.h"

#include <utility>

void MobileAdsWrapper::Initialize(std::function<void(InitializationStatus)> callback) {
    // The callback is moved on, so the network receives it without another copy and nothing of it
    // is kept here.
    network.Initialize(std::move(callback));
}

void MobileAdsWrapper::DisableMediationInitialization() {
    network.DisableMediationInitialization();
}

void MobileAdsWrapper::SetApplicationMuted(bool muted) {
    network.SetApplicationMuted(muted);
}

void MobileAdsWrapper::SetRequestConfiguration(const RequestConfiguration& configuration) {
    network.SetRequestConfiguration(configuration);
}

RequestConfiguration MobileAdsWrapper::GetRequestConfiguration() const {
    return network.GetRequestConfiguration();
}

void MobileAdsWrapper::SetApplicationVolume(float volume) {
    network.SetApplicationVolume(volume);
}

void MobileAdsWrapper::SetiOSAppPauseOnBackground(bool pause) {
    network.SetiOSAppPauseOnBackground(pause);
}

void MobileAdsWrapper::OpenAdInspector(std::function<void(std::string)> callback) {
    network.OpenAdInspector(std::move(callback));
}
