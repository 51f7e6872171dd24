#pragma once

#include <string>

/// The keys of the attribution services: build settings (CMake `VELMORA_SINGULAR_KEY_DEFAULT`,
/// `VELMORA_SINGULAR_SECRET_DEFAULT`, `VELMORA_TENJIN_KEY_DEFAULT`, each empty for the documented
/// default), overridden by the environment variables of the same names without "_DEFAULT". A value of
/// the wrong form is refused with a warning naming the variable, and the build's value is used. The
/// values themselves are never logged.
struct AttributionSettings {
    static constexpr const char* SingularKeyVariable = "VELMORA_SINGULAR_KEY";
    static constexpr const char* SingularSecretVariable = "VELMORA_SINGULAR_SECRET";
    static constexpr const char* TenjinKeyVariable = "VELMORA_TENJIN_KEY";

    /// "quorvane_" and eight lower-case hexadecimal digits.
    static std::string SingularKey();
    /// 32 lower-case hexadecimal digits.
    static std::string SingularSecret();
    /// 32 upper-case letters.
    static std::string TenjinKey();
};
