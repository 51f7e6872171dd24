#pragma once

#include <optional>
#include <string>

#include "foundation/json/JsonRecord.h"
#include "monetization/ads/network/AdType.h"

/// The ad unit ids of one format.
struct AdUnitIdSettings {
    std::string Main;
    std::string Backfill;
    VELMORA_JSON_RECORD(AdUnitIdSettings, Main, Backfill)
};

/// The ad unit ids of one platform.
struct AdUnitPlatformSettings {
    AdUnitIdSettings Rewarded;
    AdUnitIdSettings Interstitial;
    std::string SmartSegmentationAdUnit;
    VELMORA_JSON_RECORD(AdUnitPlatformSettings, Rewarded, Interstitial, SmartSegmentationAdUnit)
};

struct AdUnitSettings {
    AdUnitPlatformSettings Android;
    AdUnitPlatformSettings IOS;
    VELMORA_JSON_RECORD_FIELDS(AdUnitSettings, VELMORA_JSON_FIELD(Android),
                               VELMORA_JSON_FIELD_NAMED(IOS, "iOS"))
};

struct SmartSegmentationSettings {
    bool Enabled = false;
    bool UseIDFA = false;
    bool operator==(const SmartSegmentationSettings&) const = default;
    VELMORA_JSON_RECORD(SmartSegmentationSettings, Enabled, UseIDFA)
};

/// The ad provider's tuning and ad unit ids, from the settings asset "AdMobProviderSettings".
class AdMobProviderSettings {
public:
    float adsRenewTime = 2700;
    float initialBackfillDelay = 10;
    float backfillDelay = 5;
    float adLoadRetryCooldown = 60;
    int adLoadMaxRetries = 3;
    SmartSegmentationSettings smartSegmentationSettings;
    AdUnitSettings productionAdSettings;
    AdUnitSettings debugAdSettings = DefaultDebugSettings();
    /// The set in use: debug ids in development builds, release ids otherwise.
    AdUnitPlatformSettings currentAdPlatformSettings;

    float AdsRenewTime() const { return adsRenewTime; }
    float InitialBackfillDelay() const { return initialBackfillDelay; }
    float BackfillDelay() const { return backfillDelay; }
    float AdLoadRetryCooldown() const { return adLoadRetryCooldown; }
    int AdLoadMaxRetries() const { return adLoadMaxRetries; }

    bool TryGetAdMainId(AdType type, std::string& id) const;
    bool TryGetAdBackfillId(AdType type, std::string& id) const;
    bool TryGetAdSmartSegmentationId(std::string& id) const;
    /// Picks the set in use.
    void Select(bool developmentBuild);

    /// Reads the asset "AdMobProviderSettings" of the resource folder once; the defaults when it is absent.
    static AdMobProviderSettings& Instance();
    static AdUnitSettings DefaultDebugSettings();

    VELMORA_JSON_RECORD(AdMobProviderSettings, adsRenewTime, initialBackfillDelay, backfillDelay,
                        adLoadRetryCooldown, adLoadMaxRetries, smartSegmentationSettings,
                        productionAdSettings, debugAdSettings)
};
