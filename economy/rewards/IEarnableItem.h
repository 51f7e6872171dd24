#pragma once

#include <string>

#include "economy/rewards/EarnableItemType.h"

/// One reward as an item-earned popup shows it.
class IEarnableItem {
public:
    virtual ~IEarnableItem() = default;
    virtual EarnableItemType Type() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    /// The name of the image to show.
    virtual std::string Sprite() const = 0;
};
