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

#include "engine/core/SmallObjectPool.h"

namespace Engine {

/// Identifies a listener added as a plain callable, so it can be removed again.
using EventToken = std::uint64_t;

namespace detail {

/// The listener list behind every Event, whatever its arguments: each handler is kept untyped, so that
/// the list's copy-on-write blocks, its snapshots and their locking are compiled once here instead of
/// once per argument list in every unit that names an event.
///
/// A raise takes no lock: it holds the block of listeners published last, counted by the block's
/// reference count. A change (serialised by a mutex) copies the listeners into a block nobody holds,
/// changes that and publishes it, so a raise under way keeps walking the listeners of its start. Blocks
/// are recycled: in steady play, adding and removing listeners reuses the blocks of earlier changes.
class EventListeners {
public:
    using Key = std::array<unsigned char, 16>;
    /// A member-function listener's caller, typed by Event and stored erased.
    using ErasedCall = void (*)();
    struct Listener {
        EventToken id = 0;
        const void* owner = nullptr;
        Key key{};
        /// Calls the member function in `key` on `owner`; null for a callable, which `handler` holds.
        ErasedCall call = nullptr;
        std::shared_ptr<const void> handler;
    };
    using List = std::vector<Listener>;

    /// The listeners of the moment of the snapshot, which later changes leave as they are.
    class Snapshot {
    public:
        Snapshot() = default;
        Snapshot(Snapshot&& other) noexcept;
        Snapshot& operator=(Snapshot&&) = delete;
        Snapshot(const Snapshot&) = delete;
        ~Snapshot();
        const List& Listeners() const;

    private:
        friend class EventListeners;
        struct Block;
        Snapshot(const EventListeners* owner, Block* block) : owner(owner), block(block) {}
        const EventListeners* owner = nullptr;
        Block* block = nullptr;
    };

    EventListeners();
    EventListeners(const EventListeners&) = delete;
    EventListeners& operator=(const EventListeners&) = delete;
    ~EventListeners();

    /// Appends a listener and returns its new token.
    EventToken Insert(const void* owner, const Key& key, ErasedCall call,
                      std::shared_ptr<const void> handler);
    /// Removes the listener of the token; nothing if it is gone already.
    void Remove(EventToken token);
    /// Removes the most recently added listener of this owner and key; nothing if absent.
    void RemoveKeyed(const void* owner, const Key& key);
    void Clear();
    Snapshot TakeSnapshot() const;
    std::size_t Count() const { return count.load(std::memory_order_acquire); }

private:
    using Block = Snapshot::Block;
    template <class Change>
    void ChangeList(Change&& change);
    // Lets go of the listeners of blocks that are no longer published and that nobody holds any more.
    void ReleaseIdle() const;
    void ReleaseIdleLocked() const;
    static void Unref(Block* block);

    mutable std::mutex mutex;  // serialises the changes; raises do not take it
    std::atomic<Block*> current{nullptr};
    std::atomic<std::size_t> count{0};
    // Blocks published earlier: reused by later changes once nobody holds them. Under the mutex.
    mutable std::vector<Block*> retired;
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
        AddKeyed(owner, method);
    }
    template <class T>
    void Add(const T* owner, void (T::*method)(Args...) const) {
        AddKeyed(owner, method);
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
    EventToken Add(Handler handler) {
        return listeners.Insert(nullptr, {}, nullptr, Wrap(std::move(handler)));
    }

    /// Removes the listener of the token; nothing if it is gone already.
    void Remove(EventToken token) { listeners.Remove(token); }

    /// Removes every listener.
    void Clear() { listeners.Clear(); }

    /// Calls every listener of the moment of the call, in the order they were added.
    void Invoke(Args... args) const {
        if (listeners.Count() == 0)
            return;
        const detail::EventListeners::Snapshot snapshot = listeners.TakeSnapshot();
        for (const auto& l : snapshot.Listeners()) {
            if (l.call != nullptr)
                reinterpret_cast<MemberCall>(l.call)(l.owner, l.key, args...);
            else
                (*static_cast<const Handler*>(l.handler.get()))(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t Count() const { return listeners.Count(); }
    bool HasListeners() const { return Count() > 0; }

private:
    using Key = detail::EventListeners::Key;
    using MemberCall = void (*)(const void* owner, const Key& key, Args... args);

    // A member-function listener needs no handler object: the owner and the method's bytes are enough.
    template <class O, class M>
    static void CallMember(const void* owner, const Key& key, Args... args) {
        M method;
        std::memcpy(&method, key.data(), sizeof(M));
        (static_cast<O*>(const_cast<void*>(owner))->*method)(args...);
    }

    template <class M>
    static Key MakeKey(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    static std::shared_ptr<const void> Wrap(Handler handler) {
        return MakePooledShared<Handler>(std::move(handler));
    }

    template <class O, class M>
    void AddKeyed(O* owner, M method) {
        const MemberCall call = &CallMember<O, M>;
        listeners.Insert(owner, MakeKey(method), reinterpret_cast<detail::EventListeners::ErasedCall>(call),
                         nullptr);
    }

    detail::EventListeners listeners;
};

}  // namespace Engine
