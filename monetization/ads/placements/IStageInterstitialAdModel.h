#pragma once

/// The interstitial shown at stage start or end every so many stages.
class IStageInterstitialAdModel {
public:
    virtual ~IStageInterstitialAdModel() = default;
    /// Started stages to pass before the next interstitial.
    virtual int Cooldown() const = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void SetIsAdAvailable(bool value) = 0;
    virtual bool HasInternetConnection() const = 0;
    virtual void SetHasInternetConnection(bool value) = 0;
    virtual void Initialize(bool isAdAvailable, bool hasInternetConnection) = 0;
    virtual void Dispose() = 0;
};
