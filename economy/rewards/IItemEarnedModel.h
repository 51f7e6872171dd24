#pragma once

/// The queue of item-earned popups.
class IItemEarnedModel {
public:
    virtual ~IItemEarnedModel() = default;
};
