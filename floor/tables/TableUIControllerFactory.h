#pragma once

#include <memory>

#include "floor/tables/ITableUIControllerFactory.h"

class IOrderProductVisualDatabase;

/// Makes each table's screen controller with its own icon factory over the dish looks, and the looks
/// of the service grades.
class TableUIControllerFactory final : public ITableUIControllerFactory {
public:
    /// `productDatabase` may be null while the map has none.
    explicit TableUIControllerFactory(const IOrderProductVisualDatabase* productDatabase)
        : productDatabase(productDatabase) {}
    std::unique_ptr<ITableUIController> Create(ITableModel& model, ITableView& view,
                                               ITableUIView& uiView) override;

private:
    const IOrderProductVisualDatabase* productDatabase;
};
