/*
 * Resolves weakly held pivots, giving null for a number out of range or a destroyed pivot.
 */
#include "floor/central/CustomerCentralView.h"

TablePivot* CustomerCentralView::GetTablePivot(int n) const {
    if (n < 0 || n >= static_cast<int>(tablePivots.size()))
        return nullptr;
    return tablePivots[static_cast<std::size_t>(n)].Get();
}

std::vector<TablePivot*> CustomerCentralView::TablePivots() const {
    std::vector<TablePivot*> live;
    // Destroyed pivots are skipped, so later ones move up and an index here may differ from the
    // pivot's number.
    for (const auto& pivot : tablePivots) {
        if (TablePivot* p = pivot.Get())
            live.push_back(p);
    }
    return live;
}
