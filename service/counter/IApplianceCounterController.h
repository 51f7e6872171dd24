#pragma once

class IApplianceCounterController {
public:
    virtual ~IApplianceCounterController() = default;
    /// Sets up the model's slots from the view's counter slots.
    virtual void Initialize() = 0;
};
