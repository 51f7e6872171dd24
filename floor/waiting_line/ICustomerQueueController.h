/*
 * Lets an owner hold and delete the line's controller through its interface.
 */
#pragma once

class ICustomerQueueController {
public:
    virtual ~ICustomerQueueController() = default;
};
