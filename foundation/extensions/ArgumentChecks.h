#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/core/Exceptions.h"

namespace Quorvane {

/// The argument checks and errors shared by the collection extensions.
class ArgumentChecks {
public:
    /// Throws ArgumentNullException(`name`) when `f` is an empty std::function or a null pointer; other
    /// callables can never be empty.
    template <class F>
    static void ThrowIfNull(const F& f, const char* name) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsStdFunction<F>::value) {
            if (f == nullptr)
                throw ArgumentNullException(name);
        }
    }

    /// The error of reading a list outside its bounds.
    static ArgumentOutOfRangeException IndexOutOfRange() {
        return ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }

    /// The error of an argument outside its range, naming the parameter.
    static ArgumentOutOfRangeException OutOfRange(const char* name) {
        return ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter '" + std::string(name) +
            "')");
    }

    /// Whether `value` is a null pointer or an empty optional (never true for other types).
    template <class T>
    static bool IsNullValue(const T& value) {
        if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value) {
            return value == nullptr;
        } else if constexpr (IsOptional<T>::value) {
            return !value.has_value();
        } else {
            return false;
        }
    }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};
    template <class T>
    struct IsSmartPointer : std::false_type {};
    template <class T, class D>
    struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
    template <class T>
    struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace Quorvane
