#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/central/ICustomerCentralView.h"
#include "floor/tables/TablePivot.h"

/// The tables' part of the floor: the table created n-th stands at pivot n.
class CustomerCentralView final : public Engine::Behaviour, public ICustomerCentralView {
public:
    /// Pivot n, or none when the scene has no such pivot (any more).
    TablePivot* GetTablePivot(int n) const;
    std::vector<TablePivot*> TablePivots() const override;
    void SetTablePivots(const std::vector<TablePivot*>& value) {
        tablePivots.assign(value.begin(), value.end());
    }
    const std::vector<ITableView*>& Tables() const override { return tables; }
    void AddTable(ITableView& view) override { tables.push_back(&view); }

private:
    std::vector<Engine::Weak<TablePivot>> tablePivots;
    std::vector<ITableView*> tables;
};
