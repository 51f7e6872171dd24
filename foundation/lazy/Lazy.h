#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/core/Exceptions.h"

namespace Quorvane::Lazy {

/// A thread-safe lazy value: the factory runs once, on the first access; concurrent first accesses
/// wait for that one run. A factory that throws leaves the value unmade, and the next access tries
/// again.
template <class T>
class Lazy {
public:
    explicit Lazy(std::function<T()> factory) : factory(std::move(factory)) {
        if (!this->factory)
            throw Engine::ArgumentNullException("valueFactory");
    }
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    bool IsValueCreated() const { return created.load(std::memory_order_acquire); }
    T& Value() {
        if (!IsValueCreated()) {
            std::lock_guard lock(mutex);
            if (!created.load(std::memory_order_relaxed)) {
                value.emplace(factory());
                factory = nullptr;
                created.store(true, std::memory_order_release);
            }
        }
        return *value;
    }

private:
    std::mutex mutex;
    std::function<T()> factory;
    std::optional<T> value;
    std::atomic<bool> created{false};
};

}  // namespace Quorvane::Lazy
