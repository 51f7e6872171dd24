/*
 * Models a counter place that holds at most one order, with a factory that creates such places.
 * The null order pointer is the only mark of a free place, so Available and PlaceOrder agree.
 */
#pragma once

#include <memory>

#include "floor/orders/IOrderSlot.h"
#include "floor/orders/IOrderSlotFactory.h"

/// One place on the appliance counter.
class OrderSlot final : public IOrderSlot {
public:
    OrderSlot(Engine::Vector3 position, Engine::Quaternion rotation)
        : position(position), rotation(rotation) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return rotation; }
    IOrderModel* Order() const override { return order; }
    bool Available() const override { return order == nullptr; }
    // An occupied place keeps its order and drops the new one without a sign, so callers check
    // Available first.
    void PlaceOrder(IOrderModel& value) override {
        if (order == nullptr)
            order = &value;
    }
    void RemoveOrder() override { order = nullptr; }

private:
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    // Not owned: removing it only clears the pointer.
    IOrderModel* order = nullptr;
};

class OrderSlotFactory final : public IOrderSlotFactory {
public:
    std::unique_ptr<IOrderSlot> Create(Engine::Vector3 position, Engine::Quaternion rotation) override {
        return std::make_unique<OrderSlot>(position, rotation);
    }
};
