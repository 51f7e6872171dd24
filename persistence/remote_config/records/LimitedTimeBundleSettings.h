#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// What puts a bundle offer forward; only `StageCompletion` ever does.
enum class TriggerType : std::int32_t {
    GameOpening = 0,
    StageCompletion = 1,
    ReturnToSagaMap = 2,
    UpgradeClose = 3
};

/// The companion drawn on a bundle offer.
enum class CharacterType : std::int32_t { Llama = 0, Fox = 1, Dog = 2, Cat = 3, Kitty = 4, Tiger = 5 };

/// When an offer is put forward.
struct BundleTriggerSettings {
    TriggerType Type = TriggerType::GameOpening;
    /// Counted stage ends needed.
    int Amount = 0;

    VELMORA_JSON_RECORD_FIELDS(BundleTriggerSettings, VELMORA_JSON_FIELD_NAMED(Type, "type"),
                               VELMORA_JSON_FIELD_NAMED(Amount, "amount"))
    bool operator==(const BundleTriggerSettings&) const = default;
};

/// One bundle offer.
struct LimitedTimeOfferSettings {
    /// Unique offer id; offers are evaluated from the highest id down.
    int UID = 0;
    /// Store product id of the bundle.
    std::string BundleId;
    /// Localization term of the offer's title.
    std::string LocalizationName;
    CharacterType Character = CharacterType::Llama;
    /// Lives until its popup is dismissed instead of counting down.
    bool OneTime = false;
    /// Seconds a timed offer stays live.
    int TimeLimit = 0;
    /// The offer is eligible once the highest stage index is at least this.
    int MinimumCompletedStages = 0;
    BundleTriggerSettings TriggerCondition;

    VELMORA_JSON_RECORD_FIELDS(LimitedTimeOfferSettings, VELMORA_JSON_FIELD_NAMED(UID, "uid"),
                               VELMORA_JSON_FIELD_NAMED(BundleId, "product"),
                               VELMORA_JSON_FIELD_NAMED(LocalizationName, "bundleName"),
                               VELMORA_JSON_FIELD_NAMED(Character, "character"),
                               VELMORA_JSON_FIELD_NAMED(OneTime, "oneTime"),
                               VELMORA_JSON_FIELD_NAMED(TimeLimit, "timeLimit"),
                               VELMORA_JSON_FIELD_NAMED(MinimumCompletedStages, "minimumCompletedStages"),
                               VELMORA_JSON_FIELD_NAMED(TriggerCondition, "triggerCondition"))
    bool operator==(const LimitedTimeOfferSettings&) const = default;
};

/// Settings shared by all bundle offers.
struct BundleGeneralSettings {
    /// Priority among the saga map popups.
    int Priority = 0;

    VELMORA_JSON_RECORD_FIELDS(BundleGeneralSettings, VELMORA_JSON_FIELD_NAMED(Priority, "priority"))
    bool operator==(const BundleGeneralSettings&) const = default;
};

/// The bundle offers (remote key "limitedTImeBundleSettings").
struct LimitedTimeBundleSettings {
    BundleGeneralSettings General;
    std::vector<LimitedTimeOfferSettings> LimitedTimeOffers;

    VELMORA_JSON_RECORD_FIELDS(LimitedTimeBundleSettings,
                               VELMORA_JSON_FIELD_NAMED(General, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(LimitedTimeOffers, "limitedTimeOffers"))
    bool operator==(const LimitedTimeBundleSettings&) const = default;
};

VELMORA_JSON_EXTERN(LimitedTimeBundleSettings);
VELMORA_JSON_EXTERN(std::optional<LimitedTimeBundleSettings>);
