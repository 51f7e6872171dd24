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
        RemoveKeyed(owner, method);
    }
    template <class T>
    void Remove(const T* owner, void (T::*method)(Args...) const) {
        RemoveKeyed(owner, method);
    }

    /// Adds a callable; the returned token removes it.
    EventToken Add(Handler handler) {
        Listener l;
        l.fn = std::move(handler);
        return Insert(std::move(l));
    }

    /// Removes the listener of the token; nothing if it is gone already.
    void Remove(EventToken token) {
        std::lock_guard lock(mutex);
        auto next = std::make_shared<List>(*listeners);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (it->id == token) {
                next->erase(it);
                listeners = std::move(next);
                return;
            }
        }
    }

    /// Removes every listener.
    void Clear() {
        std::lock_guard lock(mutex);
        listeners = std::make_shared<List>();
    }

    /// Calls every listener of the moment of the call, in the order they were added.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(mutex);
            snapshot = listeners;
        }
        for (const auto& l : *snapshot)
            l.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return listeners->size();
    }
    bool HasListeners() const { return Count() > 0; }

private:
    using Key = std::array<unsigned char, 16>;
    struct Listener {
        EventToken id = 0;
        const void* owner = nullptr;
        Key key{};
        Handler fn;
    };
    using List = std::vector<Listener>;

    template <class M>
    static Key MakeKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    template <class O, class M>
    void AddKeyed(O* owner, M method, Handler fn) {
        Listener l;
        l.owner = owner;
        l.key = MakeKey(method);
        l.fn = std::move(fn);
        Insert(std::move(l));
    }

    template <class O, class M>
    void RemoveKeyed(O* owner, M method) {
        const Key key = MakeKey(method);
        std::lock_guard lock(mutex);
        for (auto i = listeners->size(); i-- > 0;) {
            const auto& l = (*listeners)[i];
            if (l.owner == owner && l.key == key) {
                auto next = std::make_shared<List>(*listeners);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                listeners = std::move(next);
                return;
            }
        }
    }

    EventToken Insert(Listener l) {
        std::lock_guard lock(mutex);
        l.id = ++lastId;
        auto next = std::make_shared<List>(*listeners);
        next->push_back(std::move(l));
        listeners = std::move(next);
        return lastId;
    }

    mutable std::mutex mutex;
    std::shared_ptr<const List> listeners = std::make_shared<List>();
    EventToken lastId = 0;
};

}  // namespace Engine
