#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/TablePivot.h"

/// The tables' part of the floor: the table created n-th stands at pivot n.
class CustomerCentralView final : public Engine::Behaviour {
public:
    /// Pivot n, or none when the scene has no such pivot (any more).
    TablePivot* GetTablePivot(int n) const;
    void SetTablePivots(const std::vector<TablePivot*>& value) {
        tablePivots.assign(value.begin(), value.end());
    }

private:
    std::vector<Engine::Weak<TablePivot>> tablePivots;
};
