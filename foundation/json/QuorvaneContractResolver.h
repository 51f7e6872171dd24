#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvane::Serialization::Json::ContractResolvers {

/// Decides how a type's members are named and whether a type is written as a JSON array.
class QuorvaneContractResolver {
public:
    /// The camel-case form of a member name: the first letter is lowered, and in a leading run of
    /// capitals every capital followed by another capital too ("ActiveMapId" → "activeMapId",
    /// "IAPData" → "iapData"); a name that does not start with a capital is kept as it is.
    static std::string ResolvePropertyName(std::string_view name);

    /// True for dictionary types (anything with a key and a mapped type): they are written as arrays of
    /// {"key", "value"} objects rather than as JSON objects.
    template <class T>
    static constexpr bool UsesKeyValueArray = requires {
        typename T::key_type;
        typename T::mapped_type;
    };
};

}  // namespace Quorvane::Serialization::Json::ContractResolvers
