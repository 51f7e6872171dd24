#pragma once

/// Makes the counter's appliance orders.
class IApplianceModelFactory {
public:
    virtual ~IApplianceModelFactory() = default;
};
