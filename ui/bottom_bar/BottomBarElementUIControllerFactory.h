#pragma once

#include <memory>

#include "ui/bottom_bar/BottomBarElementUIController.h"

/// Makes element controllers.
struct BottomBarElementUIControllerFactory {
    /// A controller that keeps the view in step with the model; neither is owned by it.
    static std::unique_ptr<BottomBarElementUIController> Create(IBottomBarElementModel& model,
                                                                IBottomBarElementUIView& view);
};
