#pragma once

#include <functional>
#include <memory>

#include "engine/core/Exceptions.h"
#include "foundation/lazy/ILazy.h"
#include "foundation/lazy/Lazy.h"

namespace Quorvane::Lazy {

/// An ILazy over a shared thread-safe lazy value; copies share the one value. Screens that are
/// rarely opened are handed out this way, so their templates load only when first opened.
template <class T>
class LazyWrapper : public ILazy<T> {
public:
    /// Wraps an existing lazy value.
    LazyWrapper(std::shared_ptr<Lazy<T>> lazy)
        : lazy(std::move(lazy)) {  // NOLINT(google-explicit-constructor)
        if (!this->lazy)
            throw Engine::ArgumentNullException("lazy");
    }
    /// Wraps a new lazy value of the factory.
    explicit LazyWrapper(std::function<T()> valueFactory)
        : lazy(std::make_shared<Lazy<T>>(std::move(valueFactory))) {}

    bool IsValueCreated() const override { return lazy->IsValueCreated(); }
    T& Value() const override { return lazy->Value(); }

private:
    std::shared_ptr<Lazy<T>> lazy;
};

}  // namespace Quorvane::Lazy
