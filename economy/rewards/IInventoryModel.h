#pragma once

/// The player's items over the saved inventory.
class IInventoryModel {
public:
    virtual ~IInventoryModel() = default;
};
