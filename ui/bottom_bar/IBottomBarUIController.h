#pragma once

#include "ui/kit/IDisplayable.h"

/// Drives the bar's view from the bar's model.
class IBottomBarUIController : public IDisplayable {
public:
    /// Builds the bar's content for the active map.
    virtual void CreateUI() = 0;
    /// Removes the element views it made and stops listening.
    virtual void Dispose() = 0;
};
