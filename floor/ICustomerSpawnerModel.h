#pragma once

/// The waves of customer groups.
class ICustomerSpawnerModel {
public:
    virtual ~ICustomerSpawnerModel() = default;
};
