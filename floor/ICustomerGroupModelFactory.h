#pragma once

/// Makes the customer groups.
class ICustomerGroupModelFactory {
public:
    virtual ~ICustomerGroupModelFactory() = default;
};
