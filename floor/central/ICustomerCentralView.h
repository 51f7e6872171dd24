#pragma once

#include <vector>

#include "floor/tables/ITableView.h"

class TablePivot;

/// The tables' part of the floor: the table created n-th stands at pivot n.
class ICustomerCentralView {
public:
    virtual ~ICustomerCentralView() = default;
    /// The pivots still in the scene, in order.
    virtual std::vector<TablePivot*> TablePivots() const = 0;
    /// The table views, in creation order (index = table id).
    virtual const std::vector<ITableView*>& Tables() const = 0;
    virtual void AddTable(ITableView& view) = 0;
};
