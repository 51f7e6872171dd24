#include "foundation/json/QuorvaneContractResolver.h"

namespace Quorvane::Serialization::Json::ContractResolvers {

namespace {
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string QuorvaneContractResolver::ResolvePropertyName(std::string_view name) {
    std::string result(name);
    if (result.empty() || !IsUpper(result[0]))
        return result;
    for (size_t i = 0; i < result.size(); ++i) {
        if (i == 1 && !IsUpper(result[i]))
            break;
        bool hasNext = i + 1 < result.size();
        if (i > 0 && hasNext && !IsUpper(result[i + 1])) {
            // "FOO bar" becomes "foo bar": a capital before a space still belongs to the leading run.
            if (result[i + 1] == ' ')
                result[i] = ToLower(result[i]);
            break;
        }
        result[i] = ToLower(result[i]);
    }
    return result;
}

}  // namespace Quorvane::Serialization::Json::ContractResolvers
