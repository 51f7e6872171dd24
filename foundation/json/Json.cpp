/*
 * Holds the non-template part of the JSON layer: parsing, printing, member lookup and readable
 * type names. Both parse functions run the depth check before the parser and turn the library's
 * exceptions into FormatException, so callers need not know the library's own errors. The
 * templates in the header use the lookup and the type names.
 */
#include "foundation/json/Json.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/JsonDepthLimit.h"

// The text parser and printer are generated here once rather than in every unit that reads or writes.

namespace Quorvane::Serialization::Json {

Value Parse(std::string_view text) {
    Engine::JsonDepthLimit::Check(text, "The JSON text");
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw FormatException(std::string("Malformed JSON text: ") + e.what());
    }
}

std::string Dump(const Value& json) {
    // An indent of -1 prints everything on one line, and `false` leaves non-ASCII characters as
    // UTF-8 instead of escaping them.
    return json.dump(-1, ' ', false, Value::error_handler_t::replace);
}

namespace Detail {

Value ParseTextOf(std::string_view text, std::string (*typeName)()) {
    Engine::JsonDepthLimit::Check(text, "The JSON text of " + typeName());
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw FormatException("Could not read " + typeName() + " from JSON: " + e.what());
    }
}

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

Value::const_iterator FindMember(const Value& json, const std::string& name) {
    // The exact name is tried first, so it wins over a spelling in other case wherever that stands
    // in the object. A member that is absent costs a full scan.
    auto exact = json.find(name);
    if (exact != json.end())
        return exact;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), name))
            return it;
    }
    return json.end();
}

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace Detail
}  // namespace Quorvane::Serialization::Json
