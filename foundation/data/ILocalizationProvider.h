#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Quorvane {

/// Translations for models, behind an interface so that tests and tools can replace them.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    /// The text of the term in the current language (or `overrideLanguage` when not empty).
    /// `FixForRTL` shapes right-to-left text, breaking its lines at `maxLineLengthForRTL` (0: no
    /// breaking) and keeping digits out of the reversal when `ignoreRTLnumbers`; `applyParameters`
    /// substitutes the term's parameters, with the local ones of `localParametersRoot`.
    virtual std::string GetTranslation(const std::string& term, bool FixForRTL = true,
                                       int maxLineLengthForRTL = 0, bool ignoreRTLnumbers = true,
                                       bool applyParameters = false,
                                       const Engine::GameObject* localParametersRoot = nullptr,
                                       const std::string& overrideLanguage = "") const = 0;
};

}  // namespace Quorvane
