#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Base of the runtime's error kinds; the message is the text the game shows or logs.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    /// The runtime type name, as written after "Uncaught Exception: " and in exception logs.
    virtual const char* TypeName() const noexcept { return "Exception"; }
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base)                                 \
    class Name : public Base {                                               \
    public:                                                                  \
        explicit Name(const std::string& message = #Name) : Base(message) {} \
        const char* TypeName() const noexcept override { return #Name; }     \
    };

ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception)
ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception)
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
ENGINE_DECLARE_EXCEPTION(FormatException, Exception)
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception)
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception)
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception)
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception)
ENGINE_DECLARE_EXCEPTION(IOException, Exception)
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception)
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, Exception)
ENGINE_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException)

#undef ENGINE_DECLARE_EXCEPTION

/// An argument that must not be empty was empty; the message names the parameter.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')"), paramName(paramName) {}
    const char* TypeName() const noexcept override { return "ArgumentNullException"; }
    const std::string& ParamName() const noexcept { return paramName; }

private:
    std::string paramName;
};

/// The type name of any exception: ours report their own, others are "std::exception".
inline const char* ExceptionTypeName(const std::exception& e) {
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->TypeName();
    return "std::exception";
}

}  // namespace Engine
