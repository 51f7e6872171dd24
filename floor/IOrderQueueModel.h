#pragma once

/// The kitchen's ticket queue.
class IOrderQueueModel {
public:
    virtual ~IOrderQueueModel() = default;
};
