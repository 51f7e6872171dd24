#pragma once

#include "persistence/remote_config/records/SettingsEnums.h"

/// One table of a stage's layout; entry i describes table i.
class ITableStageSettings {
public:
    virtual ~ITableStageSettings() = default;
    /// Seats, 0 to 4; 0 leaves the table unbuilt.
    virtual int Size() const = 0;
    /// Color.
    virtual MatchColor Color() const = 0;
};
