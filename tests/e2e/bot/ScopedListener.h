#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

/// A callable listening to an event until it goes out of scope; the event must outlive it.
template <class... Args>
class ScopedListener {
public:
    ScopedListener(Engine::Event<Args...>& event, std::function<void(Args...)> handler)
        : event(event), token(event.Add(std::move(handler))) {}
    ~ScopedListener() { event.Remove(token); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

private:
    Engine::Event<Args...>& event;
    Engine::EventToken token;
};
