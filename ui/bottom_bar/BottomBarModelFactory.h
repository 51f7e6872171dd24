#pragma once

#include <memory>
#include <vector>

#include "ui/bottom_bar/IBottomBarModel.h"

/// Makes the bottom bar's model.
struct BottomBarModelFactory {
    /// A bar over the panels, in their order; the panels are not owned by it.
    static std::unique_ptr<IBottomBarModel> Create(std::vector<IBottomBarElementModel*> elements);
};
