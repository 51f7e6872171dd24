#pragma once

namespace Quorvane::Lazy {

/// A value made on first use.
template <class T>
class ILazy {
public:
    virtual ~ILazy() = default;
    /// Whether the value has been made.
    virtual bool IsValueCreated() const = 0;
    /// The value, made on the first call (once, even under concurrent calls).
    virtual T& Value() const = 0;
};

}  // namespace Quorvane::Lazy
