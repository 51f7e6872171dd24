/*
 * Describes the time-limited bundle offers of the store: one general block plus a list of offers,
 * each with its own trigger condition. Everything is held by value, so copying the top record
 * copies the whole tree and comparing it walks the whole tree. Apart from the general priority,
 * the values sit on the single offer, where the stage threshold and the trigger are separate
 * conditions. The records carry the values and do not validate them; ranges and unique ids are up
 * to whoever fills them in.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/store/IBundleGeneralSettings.h"
#include "persistence/remote_config/interfaces/store/IBundleTriggerSettings.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeOfferSettings.h"

/// What puts a bundle offer forward; only `StageCompletion` ever does.
enum class TriggerType : std::int32_t {
    // The numbers are written out so that reordering or inserting enumerators does not shift the
    // existing ones.
    GameOpening = 0,
    StageCompletion = 1,
    ReturnToSagaMap = 2,
    UpgradeClose = 3
};

/// The companion drawn on a bundle offer.
enum class CharacterType : std::int32_t { Llama = 0, Fox = 1, Dog = 2, Cat = 3, Kitty = 4, Tiger = 5 };

/// When an offer is put forward.
class BundleTriggerSettings : public IBundleTriggerSettings {
public:
    BundleTriggerSettings() = default;
    BundleTriggerSettings(TriggerType type, int amount) : type(type), amount(amount) {}

    TriggerType Type() const override { return type; }
    /// Counted stage ends needed.
    int Amount() const override { return amount; }

    // A new field has to be added here, in the constructor and in `operator==`; leaving it out of
    // the comparison would make records that differ in it look equal.
    VELMORA_JSON_RECORD_FIELDS(BundleTriggerSettings, VELMORA_JSON_FIELD_NAMED(type, "type"),
                               VELMORA_JSON_FIELD_NAMED(amount, "amount"))
    bool operator==(const BundleTriggerSettings& other) const {
        return std::tie(type, amount) == std::tie(other.type, other.amount);
    }

private:
    // A default-constructed trigger is therefore of a type that never puts its offer forward;
    // `StageCompletion` has to be set explicitly.
    TriggerType type = TriggerType::GameOpening;
    // With `StageCompletion` and 3, three counted stage ends are needed.
    int amount = 0;
};

/// One bundle offer.
class LimitedTimeOfferSettings : public ILimitedTimeOfferSettings {
public:
    LimitedTimeOfferSettings() = default;
    // `timeLimit` and `minimumCompletedStages` are neighbouring ints, as the two names before them
    // are neighbouring strings, so swapped arguments compile without an error.
    LimitedTimeOfferSettings(int uid, std::string bundleId, std::string localizationName,
                             CharacterType character, bool oneTime, int timeLimit, int minimumCompletedStages,
                             BundleTriggerSettings triggerCondition)
        : uid(uid),
          bundleId(std::move(bundleId)),
          localizationName(std::move(localizationName)),
          character(character),
          oneTime(oneTime),
          timeLimit(timeLimit),
          minimumCompletedStages(minimumCompletedStages),
          triggerCondition(std::move(triggerCondition)) {}

    /// Unique offer id; offers are evaluated from the highest id down.
    int UID() const override { return uid; }
    /// Store product id of the bundle.
    const std::string& BundleId() const override { return bundleId; }
    /// Localization term of the offer's title.
    const std::string& LocalizationName() const override { return localizationName; }
    CharacterType Character() const override { return character; }
    /// Lives until its popup is dismissed instead of counting down.
    bool OneTime() const override { return oneTime; }
    /// Seconds a timed offer stays live.
    int TimeLimit() const override { return timeLimit; }
    /// The offer is eligible once the highest stage index is at least this.
    int MinimumCompletedStages() const override { return minimumCompletedStages; }
    // Refers to the trigger inside this offer, so the reference must not outlive the offer or a
    // reallocation of the list that holds it.
    const BundleTriggerSettings& TriggerCondition() const override { return triggerCondition; }

    // Two keys differ from their members: `bundleId` is stored as "product" and `localizationName`
    // as "bundleName", which is a localization term and not display text.
    VELMORA_JSON_RECORD_FIELDS(LimitedTimeOfferSettings, VELMORA_JSON_FIELD_NAMED(uid, "uid"),
                               VELMORA_JSON_FIELD_NAMED(bundleId, "product"),
                               VELMORA_JSON_FIELD_NAMED(localizationName, "bundleName"),
                               VELMORA_JSON_FIELD_NAMED(character, "character"),
                               VELMORA_JSON_FIELD_NAMED(oneTime, "oneTime"),
                               VELMORA_JSON_FIELD_NAMED(timeLimit, "timeLimit"),
                               VELMORA_JSON_FIELD_NAMED(minimumCompletedStages, "minimumCompletedStages"),
                               VELMORA_JSON_FIELD_NAMED(triggerCondition, "triggerCondition"))
    bool operator==(const LimitedTimeOfferSettings& other) const {
        // Both `std::tie` lists must name the fields in the same order, because they are compared
        // position by position.
        return std::tie(uid, bundleId, localizationName, character, oneTime, timeLimit,
                        minimumCompletedStages, triggerCondition) ==
               std::tie(other.uid, other.bundleId, other.localizationName, other.character, other.oneTime,
                        other.timeLimit, other.minimumCompletedStages, other.triggerCondition);
    }

private:
    // Decides the evaluation order regardless of list position: of offers 3 and 7, offer 7 is
    // looked at first.
    int uid = 0;
    std::string bundleId;
    std::string localizationName;
    CharacterType character = CharacterType::Llama;
    bool oneTime = false;
    // Has a meaning just for offers that are not one-time; 3600 keeps such an offer live for one
    // hour.
    int timeLimit = 0;
    // Compared with a stage index, not a count: with 12, a highest index of 11 is not enough and
    // 12 is.
    int minimumCompletedStages = 0;
    BundleTriggerSettings triggerCondition;
};

/// Settings shared by all bundle offers.
class BundleGeneralSettings : public IBundleGeneralSettings {
public:
    BundleGeneralSettings() = default;
    explicit BundleGeneralSettings(int priority) : priority(priority) {}

    /// Priority among the saga map popups.
    int Priority() const override { return priority; }

    VELMORA_JSON_RECORD_FIELDS(BundleGeneralSettings, VELMORA_JSON_FIELD_NAMED(priority, "priority"))
    bool operator==(const BundleGeneralSettings& other) const { return priority == other.priority; }

private:
    int priority = 0;
};

/// The bundle offers (remote key "limitedTImeBundleSettings").
class LimitedTimeBundleSettings {
public:
    LimitedTimeBundleSettings() = default;
    LimitedTimeBundleSettings(BundleGeneralSettings general,
                              std::vector<LimitedTimeOfferSettings> limitedTimeOffers)
        : general(std::move(general)), limitedTimeOffers(std::move(limitedTimeOffers)) {}

    const BundleGeneralSettings& General() const { return general; }
    const std::vector<LimitedTimeOfferSettings>& LimitedTimeOffers() const { return limitedTimeOffers; }

    VELMORA_JSON_RECORD_FIELDS(LimitedTimeBundleSettings,
                               VELMORA_JSON_FIELD_NAMED(general, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(limitedTimeOffers, "limitedTimeOffers"))
    bool operator==(const LimitedTimeBundleSettings& other) const {
        // List order counts here although evaluation goes by id, so the same offers in another
        // order make the settings unequal.
        return std::tie(general, limitedTimeOffers) == std::tie(other.general, other.limitedTimeOffers);
    }

private:
    BundleGeneralSettings general;
    std::vector<LimitedTimeOfferSettings> limitedTimeOffers;
};

VELMORA_JSON_EXTERN(LimitedTimeBundleSettings);
VELMORA_JSON_EXTERN(std::optional<LimitedTimeBundleSettings>);
