#pragma once

#include "ui/kit/IDisplayable.h"

class IBottomBarElementModel;

/// Drives the bar's view from the bar's model.
class IBottomBarUIController : public IDisplayable {
public:
    /// Builds the bar's content for the active map.
    virtual void CreateUI() = 0;
    /// Makes the view and the controller of one element of the bar.
    virtual void CreateControllerAndView(IBottomBarElementModel& elementModel) = 0;
    /// Removes the element views it made and stops listening.
    virtual void Dispose() = 0;
};
