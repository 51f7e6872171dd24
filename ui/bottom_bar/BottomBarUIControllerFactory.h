#pragma once

#include <memory>

#include "ui/bottom_bar/IBottomBarModel.h"
#include "ui/bottom_bar/IBottomBarUIController.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

/// Makes the bar's controller.
struct BottomBarUIControllerFactory {
    /// A controller of the view over the model; neither is owned by it.
    static std::unique_ptr<IBottomBarUIController> Create(IBottomBarModel& model, IBottomBarUIView& view);
};
