/*
 * Translates a term with fixed display options and caches the result on first read. The lookup
 * helper returns an empty optional for a missing translation, leaving the fallback to its callers.
 */
#include "foundation/data/LocalizedText.h"

#include "platform/localization/LocalizationPackage.h"

namespace Quorvane {

namespace LocalizedTextDetail {
std::optional<std::string> TranslateForDisplay(const std::string& term) {
    Platform::TranslationOptions options;
    options.fixForRtl = true;
    options.maxLineLengthForRtl = 0;
    options.ignoreRtlNumbers = true;
    options.applyParameters = false;
    options.localParametersRoot = nullptr;
    options.allowLocalizedParameters = true;
    return Platform::LocalizationPackage::Translate(term, options);
}
}  // namespace LocalizedTextDetail

const std::string& LocalizedText::Value() const {
    // The fallback term is cached too, so later reads never repeat the lookup.
    if (!value)
        value = LocalizedTextDetail::TranslateForDisplay(term).value_or(term);
    return *value;
}

}  // namespace Quorvane
