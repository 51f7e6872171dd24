#pragma once

#include <optional>

#include "foundation/json/JsonRecord.h"

/// The stage from which the shop is open (remote key "featureUnlockSettings").
struct FeatureUnlockSettings {
    /// The shop counts as unlocked when the player's highest stage is at least this index.
    int ShopUnlock = 0;

    VELMORA_JSON_RECORD_FIELDS(FeatureUnlockSettings, VELMORA_JSON_FIELD_NAMED(ShopUnlock, "shopUnlock"))
    bool operator==(const FeatureUnlockSettings&) const = default;
};

/// Switch of the quiz feature; served by no remote key.
struct FeatureEnabledSettings {
    bool QuizFeatureEnabled = false;

    VELMORA_JSON_RECORD_FIELDS(FeatureEnabledSettings,
                               VELMORA_JSON_FIELD_NAMED(QuizFeatureEnabled, "quizFeatureEnabled"))
    bool operator==(const FeatureEnabledSettings&) const = default;
};

VELMORA_JSON_EXTERN(FeatureUnlockSettings);
VELMORA_JSON_EXTERN(std::optional<FeatureUnlockSettings>);
