#pragma once

/// The waiting line.
class ICustomerQueueModel {
public:
    virtual ~ICustomerQueueModel() = default;
};
