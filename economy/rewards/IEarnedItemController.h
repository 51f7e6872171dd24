#pragma once

/// Shows earned items of one kind on its view.
class IEarnedItemController {
public:
    virtual ~IEarnedItemController() = default;
};
