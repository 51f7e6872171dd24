#pragma once

#include "persistence/remote_config/records/CompanionSettings.h"

/// Typing of the tutorial narrator.
class ICompanionSettings {
public:
    virtual ~ICompanionSettings() = default;
    /// Seconds between the start of a line and its first letter.
    virtual float InitialDelay() const = 0;
    /// Letters per second while typing.
    virtual float TypeSpeed() const = 0;
};
