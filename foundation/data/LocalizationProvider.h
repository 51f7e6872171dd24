#pragma once

#include "foundation/data/ILocalizationProvider.h"

namespace Quorvane {

/// Translations from the localisation package; a term without a translation is its own text.
class LocalizationProvider : public ILocalizationProvider {
public:
    /// The one provider, made on first use.
    static LocalizationProvider& Instance();

    /// The package's translation with these options (parameters that are terms are translated too),
    /// or the term itself when there is none.
    std::string GetTranslation(const std::string& term, bool FixForRTL = true, int maxLineLengthForRTL = 0,
                               bool ignoreRTLnumbers = true, bool applyParameters = false,
                               const Engine::GameObject* localParametersRoot = nullptr,
                               const std::string& overrideLanguage = "") const override;
};

}  // namespace Quorvane
