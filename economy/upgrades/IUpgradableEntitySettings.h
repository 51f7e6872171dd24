#pragma once

#include "economy/upgrades/IUpgradableLevelSettings.h"

/// The level table of one upgradable entity: entry L describes level L, entry 0 the starting level.
class IUpgradableEntitySettings {
public:
    virtual ~IUpgradableEntitySettings() = default;
    /// The highest level: one less than the number of entries.
    virtual int MaxLevel() const = 0;
    /// How many entries the table holds.
    virtual int LevelCount() const = 0;
    /// Entry `level`; an ArgumentOutOfRangeException outside 0 to LevelCount() - 1.
    virtual const IUpgradableLevelSettings& LevelSettings(int level) const = 0;
};
