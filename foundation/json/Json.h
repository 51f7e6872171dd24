#pragma once

// The one JSON format of every record the game writes or reads (save file, remote settings and their
// default texts, options, cloud bodies):
//   - member names in camel case ("ActiveMapId" → "activeMapId"); compact text;
//   - a member equal to its default (0, false, empty text, null pointer, empty optional, zero vector,
//     zero Number, 0.0.0) is left out on write, and a member missing on read is set to that default,
//     whatever the record's constructor put there; nested records and collections are always written
//     and are read into new values (never merged into the old ones);
//   - dictionaries are arrays of {"key": …, "value": …} objects; enumerations are integers; vectors are
//     {"x","y"[,"z"[,"w"]]} objects; Number is its scientific text ("1.5E+7"); SemanticVersion its text;
//     times are ISO 8601 UTC strings;
//   - "$type" is written, first, only where a pointer member holds an object of another type than the
//     declared one, and is read back only through names registered with RegisterType.
//
// Declaring a record (the list names the members that are written; place it in a public section):
//
//     struct EnergySettings {
//         int maxEnergy = 30;
//         float regenSeconds = 0;
//         std::map<MapId, Number> rewards;
//         VELMORA_JSON_RECORD(EnergySettings, maxEnergy, regenSeconds, rewards)
//     };
//
// Members with an explicit JSON name (camel-cased too) or a declared default that is left out on write:
//
//     VELMORA_JSON_RECORD_FIELDS(Options, VELMORA_JSON_FIELD(language),
//                                VELMORA_JSON_FIELD_NAMED(iapData, "IAPData"),
//                                VELMORA_JSON_FIELD_DEFAULT(musicVolume, 1.0f))
//
// A polymorphic record: the base lists its members, a subtype names its base and lists its own, and the
// game registers every subtype under a unique name once at start-up, before any text is read:
//
//     struct RewardData {
//         virtual ~RewardData() = default;
//         int amount = 0;
//         VELMORA_JSON_RECORD(RewardData, amount)
//     };
//     struct CoinRewardData : RewardData {
//         MapId map{};
//         VELMORA_JSON_DERIVED_RECORD(CoinRewardData, RewardData, map)
//     };
//     Quorvane::Json::RegisterType<CoinRewardData, RewardData>("CoinRewardData");
//     // a std::unique_ptr<RewardData> (or std::shared_ptr) member holding a CoinRewardData is written as
//     // {"$type":"CoinRewardData","amount":5,"map":2}
//
// Reading and writing text:
//
//     std::string text = Quorvane::Json::Serialize(settings);
//     auto settings = Quorvane::Json::Deserialize<EnergySettings>(text);   // FormatException on bad input
//     Quorvane::Json::Value json = Quorvane::Json::ToJson(settings);       // and FromJson<T>(json)
//
// Value types that are neither records nor the built-in kinds get a JsonConverter<T> specialisation
// (see JsonConverter.h).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/core/Exceptions.h"
#include "foundation/json/IsoDateTimeConverter.h"
#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonMacros.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/NumberConverter.h"
#include "foundation/json/QuorvaneContractResolver.h"
#include "foundation/json/SemanticVersionConverter.h"
#include "foundation/json/VectorConverter.h"

namespace Quorvane::Serialization::Json {

namespace Detail {

template <class T>
concept Record = requires {
    T::VelmoraJsonFields();
};

template <class T>
concept HasConverter = !requires {
    JsonConverter<T>::Undefined;
};

template <class T>
std::string TypeNameOf() {
    if constexpr (Record<T>) {
        return T::VelmoraJsonTypeName();
    } else {
        return Demangle(typeid(T));
    }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct PointerElement {
    using Type = void;
    static constexpr bool Unique = false, Shared = false;
};
template <class T, class D>
struct PointerElement<std::unique_ptr<T, D>> {
    using Type = T;
    static constexpr bool Unique = true, Shared = false;
};
template <class T>
struct PointerElement<std::shared_ptr<T>> {
    using Type = T;
    static constexpr bool Unique = false, Shared = true;
};

template <class T>
concept SmartPointer = PointerElement<T>::Unique || PointerElement<T>::Shared;

template <class T>
concept KeyValueContainer = ContractResolvers::QuorvaneContractResolver::UsesKeyValueArray<T> &&
    requires(T& c) {
    c.begin();
    c.end();
    c.clear();
};

template <class T>
concept SetContainer = !KeyValueContainer<T> && requires(T & c, typename T::value_type v) {
    typename T::key_type;
    c.insert(std::move(v));
    c.begin();
    c.end();
};

template <class T>
concept SequenceContainer =
    !SetContainer<T> && !KeyValueContainer<T> && requires(T & c, typename T::value_type v) {
    c.push_back(std::move(v));
    c.begin();
    c.end();
};

template <class T>
constexpr bool AlwaysFalse = false;

/// The subtypes of `Base` that may appear where a `Base` pointer is declared.
template <class Base>
class TypeTable {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        Value (*write)(const Base& value, const std::string& typeName);
        std::unique_ptr<Base> (*read)(const Value& json);
    };

    static TypeTable& Instance() {
        static TypeTable table;
        return table;
    }

    void Add(std::string name, std::type_index type, Value (*write)(const Base&, const std::string&),
             std::unique_ptr<Base> (*read)(const Value&)) {
        std::unique_lock lock(mutex);
        auto byNameIt = byName.find(name);
        auto byTypeIt = byType.find(type);
        if (byNameIt != byName.end() && byNameIt->second->type == type)
            return;
        if (byNameIt != byName.end()) {
            throw InvalidOperationException("The JSON type name \"" + name + "\" is already registered for " +
                                            Demangle(typeid(Base)) + " with another type.");
        }
        if (byTypeIt != byType.end()) {
            throw InvalidOperationException("The type " + Demangle(typeid(Base)) +
                                            " subtype is already registered as \"" + byTypeIt->second->name +
                                            "\", not \"" + name + "\".");
        }
        auto entry = std::make_shared<const Entry>(Entry{name, type, write, read});
        byName.emplace(std::move(name), entry);
        byType.emplace(type, std::move(entry));
    }

    std::shared_ptr<const Entry> FindByType(std::type_index type) const {
        std::shared_lock lock(mutex);
        auto it = byType.find(type);
        return it == byType.end() ? nullptr : it->second;
    }

    std::shared_ptr<const Entry> FindByName(const std::string& name) const {
        std::shared_lock lock(mutex);
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : it->second;
    }

private:
    mutable std::shared_mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<const Entry>> byName;
    std::unordered_map<std::type_index, std::shared_ptr<const Entry>> byType;
};

template <class T>
Value Write(const T& value);
template <class T>
T Read(const Value& json);
template <class T>
bool IsDefault(const T& value);
template <class T>
T DefaultOf();

template <class T>
void ReadRecordInto(const Value& json, T& out);

/// The member of the object `json` named `name`; without one, the first whose name equals it ignoring
/// the case of ASCII letters (texts written by hand may spell "SCCost" for "scCost"); else json.end().
Value::const_iterator FindMember(const Value& json, const std::string& name);

/// Whether a record's member holds its field's default (the field's own, else its type's), which its
/// JSON leaves out.
template <class F, class M>
bool HoldsDefault(const F& field, const M& member) {
    if constexpr (requires { field.defaultValue; }) {
        return member == field.defaultValue;
    } else {
        return IsDefault<M>(member);
    }
}

template <class T>
Value WriteRecord(const T& value, const std::string* typeName) {
    static_assert(std::is_same_v<typename T::VelmoraJsonSelf, T>,
                  "A type derived from a JSON record needs its own VELMORA_JSON_DERIVED_RECORD.");
    Value json = Value::object();
    if (typeName)
        json["$type"] = *typeName;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto& member = value.*(field.pointer);
                    using M = std::remove_cvref_t<decltype(member)>;
                    if (!HoldsDefault(field, member))
                        json.emplace(field.name, Write<M>(member));
                }(),
                ...);
        },
        T::VelmoraJsonFields());
    return json;
}

template <class T>
void ReadRecordInto(const Value& json, T& out) {
    static_assert(std::is_same_v<typename T::VelmoraJsonSelf, T>,
                  "A type derived from a JSON record needs its own VELMORA_JSON_DERIVED_RECORD.");
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    auto& member = out.*(field.pointer);
                    using M = std::remove_cvref_t<decltype(member)>;
                    auto it = FindMember(json, field.name);
                    if (it == json.end()) {
                        if constexpr (requires { field.defaultValue; }) {
                            member = field.defaultValue;
                        } else {
                            member = DefaultOf<M>();
                        }
                        return;
                    }
                    try {
                        member = Read<M>(*it);
                    } catch (const JsonReadException& e) {
                        throw e.Within("." + field.name);
                    }
                }(),
                ...);
        },
        T::VelmoraJsonFields());
}

template <class T>
T ReadRecord(const Value& json) {
    if (json.is_null())
        return DefaultOf<T>();
    if (!json.is_object()) {
        throw JsonReadException("expected an object for " + TypeNameOf<T>() + ", found " + KindName(json));
    }
    T result{};
    ReadRecordInto(json, result);
    return result;
}

template <class T>
bool InRange(std::int64_t value) {
    if constexpr (std::is_signed_v<T>) {
        return value >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               value <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    } else {
        return value >= 0 &&
               static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    }
}

template <class T>
bool InRange(std::uint64_t value) {
    return value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}

template <class T>
T ReadIntegral(const Value& json) {
    auto outOfRange = [&] {
        return JsonReadException(json.dump() + " is outside the range of " + TypeNameOf<T>());
    };
    if (json.is_number_unsigned()) {
        auto value = json.get<std::uint64_t>();
        if (!InRange<T>(value))
            throw outOfRange();
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        auto value = json.get<std::int64_t>();
        if (!InRange<T>(value))
            throw outOfRange();
        return static_cast<T>(value);
    }
    if (json.is_number_float()) {
        double value = json.get<double>();
        if (value != std::trunc(value))
            throw JsonReadException("expected an integer, found " + json.dump());
        if (!(value >= static_cast<double>(std::numeric_limits<T>::min()) &&
              value < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)) {
            throw outOfRange();
        }
        return static_cast<T>(value);
    }
    throw JsonReadException("expected an integer, found " + KindName(json));
}

template <class Element>
Value WritePointee(const Element& value) {
    using Base = std::remove_cv_t<Element>;
    if constexpr (std::is_polymorphic_v<Base>) {
        if (std::type_index(typeid(value)) != std::type_index(typeid(Base))) {
            auto entry = TypeTable<Base>::Instance().FindByType(typeid(value));
            if (!entry) {
                throw InvalidOperationException("Cannot write a " + Demangle(typeid(value)) + " held as a " +
                                                Demangle(typeid(Base)) +
                                                ": register it with Json::RegisterType first.");
            }
            return entry->write(value, entry->name);
        }
    }
    if constexpr (std::is_abstract_v<Base>) {
        throw InvalidOperationException("Cannot write an object of the abstract type " +
                                        Demangle(typeid(Base)));
    } else {
        return Write<Base>(value);
    }
}

template <class Base>
std::unique_ptr<Base> ReadPointee(const Value& json) {
    if constexpr (std::is_polymorphic_v<Base>) {
        if (json.is_object()) {
            auto typeIt = json.find("$type");
            if (typeIt != json.end()) {
                if (!typeIt->is_string()) {
                    throw JsonReadException("\"$type\" must be a string, found " + KindName(*typeIt),
                                            ".$type");
                }
                const auto& name = typeIt->template get_ref<const std::string&>();
                auto entry = TypeTable<Base>::Instance().FindByName(name);
                if (!entry) {
                    throw JsonReadException("unknown \"$type\" \"" + name + "\" for " + TypeNameOf<Base>(),
                                            ".$type");
                }
                return entry->read(json);
            }
        }
    }
    if constexpr (std::is_abstract_v<Base>) {
        throw JsonReadException(TypeNameOf<Base>() +
                                " is abstract and the value names no registered \"$type\"");
    } else {
        return std::make_unique<Base>(Read<Base>(json));
    }
}

template <class T>
Value Write(const T& value) {
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (Record<T>) {
        return WriteRecord(value, nullptr);
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return DoubleValue(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        if (!value)
            return nullptr;
        return Write<typename T::value_type>(*value);
    } else if constexpr (SmartPointer<T>) {
        if (!value)
            return nullptr;
        return WritePointee(*value);
    } else if constexpr (KeyValueContainer<T>) {
        Value json = Value::array();
        for (const auto& [key, mapped] : value) {
            Value entry = Value::object();
            entry["key"] = Write<std::remove_cvref_t<decltype(key)>>(key);
            entry["value"] = Write<typename T::mapped_type>(mapped);
            json.push_back(std::move(entry));
        }
        return json;
    } else if constexpr (SetContainer<T> || SequenceContainer<T>) {
        Value json = Value::array();
        for (const auto& element : value)
            json.push_back(Write<typename T::value_type>(element));
        return json;
    } else {
        static_assert(AlwaysFalse<T>,
                      "This type has no JSON form: declare VELMORA_JSON_RECORD or specialise JsonConverter.");
    }
}

template <class T>
T Read(const Value& json) {
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::Read(json);
    } else if constexpr (Record<T>) {
        return ReadRecord<T>(json);
    } else if constexpr (std::is_same_v<T, Value>) {
        return json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            throw JsonReadException("expected true or false, found " + KindName(json));
        return json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadIntegral<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        return ReadIntegral<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(ReadDouble(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null())
            return {};
        if (!json.is_string())
            throw JsonReadException("expected a string, found " + KindName(json));
        return json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null())
            return std::nullopt;
        return Read<typename T::value_type>(json);
    } else if constexpr (SmartPointer<T>) {
        using Element = typename PointerElement<T>::Type;
        if (json.is_null())
            return nullptr;
        return T(ReadPointee<std::remove_cv_t<Element>>(json));
    } else if constexpr (KeyValueContainer<T>) {
        T result;
        if (json.is_null())
            return result;
        if (!json.is_array())
            throw JsonReadException("expected an array of key/value objects, found " + KindName(json));
        using Key = std::remove_cvref_t<typename T::key_type>;
        using Mapped = typename T::mapped_type;
        size_t index = 0;
        for (const auto& entry : json) {
            std::string at = "[" + std::to_string(index++) + "]";
            if (!entry.is_object())
                throw JsonReadException("expected a key/value object, found " + KindName(entry), at);
            try {
                auto keyIt = entry.find("key");
                auto valueIt = entry.find("value");
                Key key = keyIt == entry.end() ? DefaultOf<Key>() : Read<Key>(*keyIt);
                Mapped mapped = valueIt == entry.end() ? DefaultOf<Mapped>() : Read<Mapped>(*valueIt);
                if (!result.emplace(std::move(key), std::move(mapped)).second) {
                    throw JsonReadException("the key appears twice in the dictionary", ".key");
                }
            } catch (const JsonReadException& e) {
                throw e.Within(at);
            }
        }
        return result;
    } else if constexpr (SetContainer<T> || SequenceContainer<T>) {
        T result;
        if (json.is_null())
            return result;
        if (!json.is_array())
            throw JsonReadException("expected an array, found " + KindName(json));
        size_t index = 0;
        for (const auto& element : json) {
            try {
                if constexpr (SetContainer<T>) {
                    result.insert(Read<typename T::value_type>(element));
                } else {
                    result.push_back(Read<typename T::value_type>(element));
                }
            } catch (const JsonReadException& e) {
                throw e.Within("[" + std::to_string(index) + "]");
            }
            ++index;
        }
        return result;
    } else {
        static_assert(AlwaysFalse<T>,
                      "This type has no JSON form: declare VELMORA_JSON_RECORD or specialise JsonConverter.");
    }
}

template <class T>
bool IsDefault(const T& value) {
    if constexpr (HasConverter<T>) {
        return JsonConverter<T>::IsDefault(value);
    } else if constexpr (Record<T>) {
        return false;
    } else if constexpr (std::is_same_v<T, Value>) {
        return value.is_null();
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return value == T{};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.empty();
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (SmartPointer<T>) {
        return value == nullptr;
    } else if constexpr (KeyValueContainer<T> || SetContainer<T> || SequenceContainer<T>) {
        return false;
    } else {
        static_assert(AlwaysFalse<T>,
                      "This type has no JSON form: declare VELMORA_JSON_RECORD or specialise JsonConverter.");
    }
}

template <class T>
T DefaultOf() {
    if constexpr (Record<T>) {
        static const Value empty = Value::object();
        T result{};
        ReadRecordInto(empty, result);
        return result;
    } else {
        return T{};
    }
}

}  // namespace Detail

/// Lets a `Derived` object stand where a `Base` pointer (std::unique_ptr / std::shared_ptr) is declared:
/// it is written with "$type": `typeName` first, and a text naming `typeName` reads back as a `Derived`.
/// Only registered names are ever resolved. Registering the same pair again is harmless; reusing a
/// name or a type with a different partner throws InvalidOperationException.
template <class Derived, class Base>
void RegisterType(std::string typeName) {
    static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base.");
    static_assert(Detail::Record<Derived>,
                  "Derived needs VELMORA_JSON_RECORD or VELMORA_JSON_DERIVED_RECORD.");
    static_assert(!std::is_abstract_v<Derived>, "Only concrete types can be read back.");
    static_assert(std::is_polymorphic_v<Base>, "Base needs a virtual destructor to hold subtypes.");
    auto write = [](const Base& value, const std::string& name) -> Value {
        return Detail::WriteRecord(dynamic_cast<const Derived&>(value), &name);
    };
    auto read = [](const Value& json) -> std::unique_ptr<Base> {
        return std::make_unique<Derived>(Detail::ReadRecord<Derived>(json));
    };
    Detail::TypeTable<Base>::Instance().Add(std::move(typeName), typeid(Derived), +write, +read);
}

/// RegisterType under the name the record macro gave `Derived` (its unqualified C++ name).
template <class Derived, class Base>
void RegisterType() {
    RegisterType<Derived, Base>(Derived::VelmoraJsonTypeName());
}

/// The JSON value of `value`. A polymorphic object is written with its runtime type's members (without
/// "$type", which only marks members). Throws InvalidOperationException for an unregistered subtype.
template <class T>
Value ToJson(const T& value) {
    if constexpr (std::is_polymorphic_v<T> && Detail::Record<T>) {
        if (std::type_index(typeid(value)) != std::type_index(typeid(T))) {
            auto entry = Detail::TypeTable<T>::Instance().FindByType(typeid(value));
            if (!entry) {
                throw InvalidOperationException("Cannot write a " + Detail::Demangle(typeid(value)) +
                                                " as a " + Detail::TypeNameOf<T>() +
                                                ": register it with Json::RegisterType first.");
            }
            Value json = entry->write(value, entry->name);
            json.erase("$type");
            return json;
        }
    }
    return Detail::Write<T>(value);
}

/// Reads a T from a JSON value. Throws FormatException (a JsonReadException naming the path) when the
/// value does not fit T; errors of the value converters (Number, SemanticVersion) pass through.
template <class T>
T FromJson(const Value& json) {
    try {
        return Detail::Read<T>(json);
    } catch (const JsonReadException& e) {
        throw JsonReadException("Could not read " + Detail::TypeNameOf<T>() + " from JSON: " + e.Reason(),
                                e.Path().substr(1));
    } catch (const nlohmann::json::exception& e) {
        throw FormatException("Could not read " + Detail::TypeNameOf<T>() + " from JSON: " + e.what());
    }
}

/// Parses JSON text; throws FormatException naming the position for malformed text.
Value Parse(std::string_view text);

/// Compact text of a JSON value (invalid UTF-8 in strings is replaced, never fatal).
std::string Dump(const Value& json);

namespace Detail {
/// Parses the JSON text of a `typeName()`; throws FormatException naming the type for malformed text.
Value ParseTextOf(std::string_view text, std::string (*typeName)());
}  // namespace Detail

/// The compact JSON text of `value`.
template <class T>
std::string Serialize(const T& value) {
    return Dump(ToJson(value));
}

/// Reads a T from JSON text; throws FormatException for malformed text or a value that does not fit T.
template <class T>
T Deserialize(std::string_view text) {
    return FromJson<T>(Detail::ParseTextOf(text, &Detail::TypeNameOf<T>));
}

}  // namespace Quorvane::Serialization::Json
