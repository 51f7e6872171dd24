#pragma once

#include <vector>

#include "foundation/core/IDumpable.h"

class StageConstraintSettings;
class StageGoalSettings;
class TableStageSettings;

/// One stage of the path; its index in the list is its id.
class IStageSettings : public IDumpable {
public:
    /// Goal.
    virtual const StageGoalSettings& Goal() const = 0;
    /// Constraint.
    virtual const StageConstraintSettings& Constraint() const = 0;
    /// The wave pool of the map that the spawner uses.
    virtual int DifficultyIndex() const = 0;
    /// How many of the map's dishes are on the menu.
    virtual int AvailableDishes() const = 0;
    /// How many of the map's counter products are on the counter.
    virtual int Appliances() const = 0;
    /// Tables.
    virtual const std::vector<TableStageSettings>& Tables() const = 0;
};
