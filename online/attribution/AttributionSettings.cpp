#include "online/attribution/AttributionSettings.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>

#include "engine/core/Debug.h"

#ifndef VELMORA_SINGULAR_KEY_DEFAULT
#define VELMORA_SINGULAR_KEY_DEFAULT ""
#endif
#ifndef VELMORA_SINGULAR_SECRET_DEFAULT
#define VELMORA_SINGULAR_SECRET_DEFAULT ""
#endif
#ifndef VELMORA_TENJIN_KEY_DEFAULT
#define VELMORA_TENJIN_KEY_DEFAULT ""
#endif

namespace {

bool LowerHex(std::string_view text, std::size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool IsSingularKey(std::string_view text) {
    constexpr std::string_view prefix = "quorvane_";
    return text.size() == prefix.size() + 8 && text.substr(0, prefix.size()) == prefix &&
           LowerHex(text.substr(prefix.size()), 8);
}

bool IsSingularSecret(std::string_view text) {
    return LowerHex(text, 32);
}

bool IsTenjinKey(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string Resolve(const char* variable, std::string_view built, std::string_view standard,
                    const std::function<bool(std::string_view)>& valid) {
    std::string_view fallback = !built.empty() && valid(built) ? built : standard;
    const char* fromEnvironment = std::getenv(variable);
    if (fromEnvironment == nullptr || *fromEnvironment == '\0')
        return std::string(fallback);
    if (!valid(fromEnvironment)) {
        Engine::Debug::LogWarning(std::string("The value of ") + variable +
                                  " has not the form of its key and is ignored.");
        return std::string(fallback);
    }
    return fromEnvironment;
}

}  // namespace

std::string AttributionSettings::SingularKey() {
    return Resolve(SingularKeyVariable, VELMORA_SINGULAR_KEY_DEFAULT, "quorvane_7c2d9fa4", IsSingularKey);
}

std::string AttributionSettings::SingularSecret() {
    return Resolve(SingularSecretVariable, VELMORA_SINGULAR_SECRET_DEFAULT,
                   "8e41b07f9d2c56a3e1f04b98c7d2a615", IsSingularSecret);
}

std::string AttributionSettings::TenjinKey() {
    return Resolve(TenjinKeyVariable, VELMORA_TENJIN_KEY_DEFAULT, "MKWERTHGVNZQXYLOPAIUBDCJMGHVNEKW",
                   IsTenjinKey);
}
