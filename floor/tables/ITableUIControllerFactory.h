#pragma once

#include <memory>

#include "floor/tables/ITableModel.h"
#include "floor/tables/ITableUIController.h"
#include "floor/tables/ITableUIView.h"
#include "floor/tables/ITableView.h"

/// Makes the controller of a table's screen element.
class ITableUIControllerFactory {
public:
    virtual ~ITableUIControllerFactory() = default;
    /// A controller that shows `model` on `uiView`, anchored over `view`.
    virtual std::unique_ptr<ITableUIController> Create(ITableModel& model, ITableView& view,
                                                       ITableUIView& uiView) = 0;
};
