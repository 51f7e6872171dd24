#pragma once

#include <cstdint>
#include <string>

class BundleTriggerSettings;
enum class CharacterType : std::int32_t;

/// One bundle offer.
class ILimitedTimeOfferSettings {
public:
    virtual ~ILimitedTimeOfferSettings() = default;
    /// Unique offer id; offers are evaluated from the highest id down.
    virtual int UID() const = 0;
    /// Store product id of the bundle.
    virtual const std::string& BundleId() const = 0;
    /// Localization term of the offer's title.
    virtual const std::string& LocalizationName() const = 0;
    /// Character.
    virtual CharacterType Character() const = 0;
    /// Lives until its popup is dismissed instead of counting down.
    virtual bool OneTime() const = 0;
    /// Seconds a timed offer stays live.
    virtual int TimeLimit() const = 0;
    /// The offer is eligible once the highest stage index is at least this.
    virtual int MinimumCompletedStages() const = 0;
    /// Trigger condition.
    virtual const BundleTriggerSettings& TriggerCondition() const = 0;
};
