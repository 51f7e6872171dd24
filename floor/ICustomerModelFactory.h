#pragma once

/// Makes the customers of a group.
class ICustomerModelFactory {
public:
    virtual ~ICustomerModelFactory() = default;
};
