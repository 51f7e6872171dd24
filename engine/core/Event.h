#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Engine {

/// Identifies a listener added as a plain callable, so it can be removed again.
using EventToken = std::uint64_t;

namespace detail {

/// The listener list behind every Event, whatever its arguments: each handler is kept behind an untyped
/// pointer, so that the list's copy-on-write vector, its shared snapshots and their locking are compiled
/// once here instead of once per argument list in every unit that names an event.
class EventListeners {
public:
    using Key = std::array<unsigned char, 16>;
    struct Listener {
        EventToken id = 0;
        const void* owner = nullptr;
        Key key{};
        std::shared_ptr<const void> handler;
    };
    using List = std::vector<Listener>;

    EventListeners();
    EventListeners(const EventListeners&) = delete;
    EventListeners& operator=(const EventListeners&) = delete;
    ~EventListeners();

    /// Appends a listener and returns its new token.
    EventToken Insert(const void* owner, const Key& key, std::shared_ptr<const void> handler);
    /// Removes the listener of the token; nothing if it is gone already.
    void Remove(EventToken token);
    /// Removes the most recently added listener of this owner and key; nothing if absent.
    void RemoveKeyed(const void* owner, const Key& key);
    void Clear();
    /// The listeners of the moment, which later changes leave as they are.
    std::shared_ptr<const List> Snapshot() const;
    std::size_t Count() const;

private:
    mutable std::mutex mutex;
    std::shared_ptr<const List> listeners;
    EventToken lastId = 0;
};

}  // namespace detail

/// A multicast callback with zero to two arguments.
///
/// Listeners are added and removed by owner and member function, or by the token of a callable.
/// Invoke calls a snapshot of the listeners, so a handler may add or remove listeners while it runs;
/// a listener removed during a raise may still be called once in that raise. Adding, removing and
/// raising are safe from any thread.
template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 2, "events carry zero to two arguments");

public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds owner's member function as a listener.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        AddKeyed(owner, method, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    template <class T>
    void Add(const T* owner, void (T::*method)(Args...) const) {
        AddKeyed(owner, method, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes the most recently added listener of this owner and member function; nothing if absent.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        listeners.RemoveKeyed(owner, MakeKey(method));
    }
    template <class T>
    void Remove(const T* owner, void (T::*method)(Args...) const) {
        listeners.RemoveKeyed(owner, MakeKey(method));
    }

    /// Adds a callable; the returned token removes it.
    EventToken Add(Handler handler) { return listeners.Insert(nullptr, {}, Wrap(std::move(handler))); }

    /// Removes the listener of the token; nothing if it is gone already.
    void Remove(EventToken token) { listeners.Remove(token); }

    /// Removes every listener.
    void Clear() { listeners.Clear(); }

    /// Calls every listener of the moment of the call, in the order they were added.
    void Invoke(Args... args) const {
        const std::shared_ptr<const detail::EventListeners::List> snapshot = listeners.Snapshot();
        for (const auto& l : *snapshot)
            (*static_cast<const Handler*>(l.handler.get()))(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return listeners.Count(); }
    bool HasListeners() const { return Count() > 0; }

private:
    using Key = detail::EventListeners::Key;

    template <class M>
    static Key MakeKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static std::shared_ptr<const void> Wrap(Handler handler) {
        return std::make_shared<const Handler>(std::move(handler));
    }

    template <class O, class M>
    void AddKeyed(O* owner, M method, Handler fn) {
        listeners.Insert(owner, MakeKey(method), Wrap(std::move(fn)));
    }

    detail::EventListeners listeners;
};

}  // namespace Engine
