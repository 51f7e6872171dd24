#pragma once

#include "persistence/remote_config/records/RateUsSettings.h"

/// Tuning of the rate-us flow.
class IRateUsSettings {
public:
    virtual ~IRateUsSettings() = default;
    /// Whether the flow runs at all.
    virtual bool Enabled() const = 0;
    /// Priority among the saga map popups.
    virtual int Priority() const = 0;
    /// What the trigger value is compared with.
    virtual RateUsTriggerType TriggerType() const = 0;
    /// The restaurant or stage index that must be reached.
    virtual int TriggerValue() const = 0;
};
