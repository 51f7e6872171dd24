#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"
#include "persistence/remote_config/interfaces/progress/IFeatureEnabledSettings.h"

/// The stage from which the shop is open (remote key "featureUnlockSettings").
class FeatureUnlockSettings : public IRemoteConfigurable<FeatureUnlockSettings> {
public:
    FeatureUnlockSettings() = default;
    explicit FeatureUnlockSettings(int shopUnlock) : shopUnlock(shopUnlock) {}

    /// The shop counts as unlocked when the player's highest stage is at least this index.
    int ShopUnlock() const { return shopUnlock; }
    void SetShopUnlock(int value) { shopUnlock = value; }

    VELMORA_JSON_RECORD_FIELDS(FeatureUnlockSettings, VELMORA_JSON_FIELD_NAMED(shopUnlock, "shopUnlock"))
    bool operator==(const FeatureUnlockSettings& other) const { return shopUnlock == other.shopUnlock; }

private:
    int shopUnlock = 0;
};

/// Switch of the quiz feature; served by no remote key.
class FeatureEnabledSettings : public IFeatureEnabledSettings,
                               public IRemoteConfigurable<FeatureEnabledSettings> {
public:
    FeatureEnabledSettings() = default;
    explicit FeatureEnabledSettings(bool quizFeatureEnabled) : quizFeatureEnabled(quizFeatureEnabled) {}

    bool QuizFeatureEnabled() const override { return quizFeatureEnabled; }

    VELMORA_JSON_RECORD_FIELDS(FeatureEnabledSettings,
                               VELMORA_JSON_FIELD_NAMED(quizFeatureEnabled, "quizFeatureEnabled"))
    bool operator==(const FeatureEnabledSettings& other) const {
        return quizFeatureEnabled == other.quizFeatureEnabled;
    }

private:
    bool quizFeatureEnabled = false;
};

VELMORA_JSON_EXTERN(FeatureUnlockSettings);
VELMORA_JSON_EXTERN(std::optional<FeatureUnlockSettings>);
