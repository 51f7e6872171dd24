/*
 * Loads the ad settings once, picks the set of unit ids for the build and answers lookups by
 * format and role. Instance reads the asset and then calls Select, which fills the set that the
 * TryGet methods search. Before Select has run they find nothing, since that set starts out empty.
 * An empty id counts as not configured throughout.
 */
#include "monetization/ads/network/AdMobProviderSettings.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "foundation/json/Json.h"

VELMORA_JSON_INSTANTIATE(AdMobProviderSettings);

namespace {

// The result points into the given set and is valid only as long as that set. A value outside the
// enum gives null, which callers test before they read an id.
const AdUnitIdSettings* IdsOf(const AdUnitPlatformSettings& set, AdType type) {
    switch (type) {
        case AdType::Rewarded:
            return &set.Rewarded;
        case AdType::Interstitial:
            return &set.Interstitial;
    }
    return nullptr;
}

// On an empty value it returns false and leaves the output as it was, so a caller that reuses one
// string still holds the earlier id.
bool Take(const std::string& value, std::string& id) {
    if (value.empty())
        return false;
    id = value;
    return true;
}

}  // namespace

bool AdMobProviderSettings::TryGetAdMainId(AdType type, std::string& id) const {
    const auto* ids = IdsOf(currentAdPlatformSettings, type);
    return ids != nullptr && Take(ids->Main, id);
}

bool AdMobProviderSettings::TryGetAdBackfillId(AdType type, std::string& id) const {
    const auto* ids = IdsOf(currentAdPlatformSettings, type);
    return ids != nullptr && Take(ids->Backfill, id);
}

bool AdMobProviderSettings::TryGetAdSmartSegmentationId(std::string& id) const {
    return Take(currentAdPlatformSettings.SmartSegmentationAdUnit, id);
}

// Copies the chosen set, so later edits to the production or debug settings have no effect on
// lookups until this is called again.
void AdMobProviderSettings::Select(bool developmentBuild) {
    currentAdPlatformSettings = developmentBuild ? debugAdSettings.Android : productionAdSettings.Android;
}

AdUnitSettings AdMobProviderSettings::DefaultDebugSettings() {
    AdUnitSettings settings;
    settings.Android.Rewarded = {"ca-app-pub-3940256099942544/5224354917",
                                 "ca-app-pub-3940256099942544/5224354917"};
    settings.Android.Interstitial = {"ca-app-pub-3940256099942544/1033173712", ""};
    settings.IOS.Rewarded = {"ca-app-pub-3940256099942544/1712485313",
                             "ca-app-pub-3940256099942544/1712485313"};
    settings.IOS.Interstitial = {"ca-app-pub-3940256099942544/4411468910", ""};
    return settings;
}

AdMobProviderSettings& AdMobProviderSettings::Instance() {
    // The static initialiser runs once, even when several threads make the first call together.
    static AdMobProviderSettings instance = [] {
        AdMobProviderSettings settings;
        // If parsing throws, the assignment never happens and the defaults stay whole, so a broken
        // asset is logged and does not stop the game.
        try {
            if (auto text = Engine::Resources::LoadText("AdMobProviderSettings"))
                settings = Quorvane::Serialization::Json::Deserialize<AdMobProviderSettings>(*text);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
#ifdef NDEBUG
        settings.Select(false);
#else
        settings.Select(true);
#endif
        return settings;
    }();
    return instance;
}
