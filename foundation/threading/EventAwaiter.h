#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

/// Turns the next raise of an event into a task that completes with true.
///
/// The handler unsubscribes itself on the first raise; later raises are ignored.
class EventAwaiter {
public:
    using Handler = std::function<void()>;

    /// `subscribe` and `unsubscribe` add and remove the given handler on the event.
    EventAwaiter(std::function<void(Handler)> subscribe, std::function<void(Handler)> unsubscribe)
        : core(std::make_shared<Core>()) {
        core->unsubscribe = std::move(unsubscribe);  // kept first, so a raise during subscribe is safe
        std::weak_ptr<Core> weak = core;
        core->handler = [weak] {
            if (auto c = weak.lock())
                c->Subscription();
        };
        subscribe(core->handler);
    }

    /// Waits for the next raise of an engine event with any arguments.
    template <class... A>
    static std::unique_ptr<EventAwaiter> ForEvent(Engine::Event<A...>& event) {
        auto token = std::make_shared<Engine::EventToken>(0);
        return std::make_unique<EventAwaiter>(
            [&event, token](Handler h) { *token = event.Add([h](A...) { h(); }); },
            [&event, token](Handler) { event.Remove(*token); });
    }

    Engine::Task<bool> Task() const { return core->eventArrived.GetTask(); }

private:
    struct Core {
        Engine::TaskCompletionSource<bool> eventArrived;
        std::function<void(Handler)> unsubscribe;
        Handler handler;
        void Subscription() {
            eventArrived.TrySetResult(true);
            if (unsubscribe)
                unsubscribe(handler);
        }
    };
    std::shared_ptr<Core> core;
};
