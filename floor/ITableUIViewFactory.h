/*
 * Declares just a virtual destructor, so implementations can be deleted through this type.
 */
#pragma once

class ITableUIViewFactory {
public:
    virtual ~ITableUIViewFactory() = default;
};
