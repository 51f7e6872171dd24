#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/core/Exceptions.h"

namespace Quorvane::Serialization::Json {

/// The JSON value type of every record text: keeps member order, so "$type" can come first.
using Value = nlohmann::ordered_json;

/// How a value type that is not a record appears in JSON. Specialise it next to the type, before any
/// record that holds one is serialized:
///
///     template <> struct JsonConverter<Money> {
///         static Value Write(const Money& value);      // the JSON form
///         static Money Read(const Value& json);        // throws JsonReadException (or FormatException)
///         static bool IsDefault(const Money& value);   // true: the member is left out on write
///     };
///
/// `Read` of a missing member is never called: the member is set to `Money{}` instead.
template <class T, class Enable = void>
struct JsonConverter {
    static constexpr bool Undefined = true;
};

/// A value in a JSON text that does not fit the type it is read as. The message names the reason and
/// the place in the text, as a path such as "$.wallets[2].value".
class JsonReadException : public Engine::FormatException {
public:
    explicit JsonReadException(std::string reason, std::string pathBelowRoot = "");
    const char* TypeName() const noexcept override { return "FormatException"; }

    /// Why the value could not be read.
    const std::string& Reason() const noexcept { return reason; }
    /// Where the value sits in the text, "$" being the whole text.
    std::string Path() const { return "$" + pathBelowRoot; }
    /// The same failure seen from the enclosing value: `segment` is ".member" or "[index]".
    JsonReadException Within(std::string_view segment) const;

private:
    std::string reason;
    std::string pathBelowRoot;
};

/// A float as a JSON number that prints as its shortest text (0.1f is written 0.1, 3.0f is written 3.0);
/// NaN and the infinities become the strings "NaN", "Infinity" and "-Infinity".
Value FloatValue(float value);
/// A double as a JSON number; NaN and the infinities become the strings "NaN", "Infinity", "-Infinity".
Value DoubleValue(double value);
/// Reads a JSON number (or one of the strings above) as a double; throws JsonReadException otherwise.
double ReadDouble(const Value& json);
/// The JSON kind of a value as the error messages name it: "string", "number", "object", …
std::string KindName(const Value& json);

}  // namespace Quorvane::Serialization::Json
