/*
 * Answers translation requests by copying the caller's options into the localisation package's
 * option record and asking the package for the text. The shared instance is a function-local
 * static, so it is built on the first call and its initialisation is thread-safe.
 */
#include "foundation/data/LocalizationProvider.h"

#include "platform/localization/LocalizationPackage.h"

namespace Quorvane {

LocalizationProvider& LocalizationProvider::Instance() {
    static LocalizationProvider instance;
    return instance;
}

std::string LocalizationProvider::GetTranslation(const std::string& term, bool FixForRTL,
                                                 int maxLineLengthForRTL, bool ignoreRTLnumbers,
                                                 bool applyParameters,
                                                 const Engine::GameObject* localParametersRoot,
                                                 const std::string& overrideLanguage) const {
    Platform::TranslationOptions options;
    options.fixForRtl = FixForRTL;
    options.maxLineLengthForRtl = maxLineLengthForRTL;
    options.ignoreRtlNumbers = ignoreRTLnumbers;
    options.applyParameters = applyParameters;
    options.localParametersRoot = localParametersRoot;
    options.overrideLanguage = overrideLanguage;
    options.allowLocalizedParameters = true;
    // Only an absent result falls back to the term; a translation that is present but empty is
    // returned as empty.
    return Platform::LocalizationPackage::Translate(term, options).value_or(term);
}

}  // namespace Quorvane
