/*
 * Gives the bottom bar tests a concrete element model with a fixed type, whose notification events
 * they raise by hand. Handlers added through the model's interface land in two public events.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"

namespace BottomBarTesting {

/// A panel of the given type whose badge events a test raises through `available` and `stop`.
class TestElementBase : public BaseBottomBarElementModel {
public:
    explicit TestElementBase(BottomBarElementType type) : type(type) {}
    BottomBarElementType Type() const override { return type; }
    // The token comes from the event itself, so the matching remove call can pass it straight
    // back.
    Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) override {
        return available.Add(std::move(handler));
    }
    void RemoveOnNotificationAvailable(Engine::EventToken token) override { available.Remove(token); }
    Engine::EventToken AddOnNotificationStop(std::function<void()> handler) override {
        return stop.Add(std::move(handler));
    }
    void RemoveOnNotificationStop(Engine::EventToken token) override { stop.Remove(token); }
    // Does nothing, so a badge event is raised just when a test invokes one; a derived class can
    // override it to record the call.
    void EvaluateNotification() override {}

    Engine::Event<> available;
    Engine::Event<> stop;

protected:
    BottomBarElementType type;
};

}  // namespace BottomBarTesting
