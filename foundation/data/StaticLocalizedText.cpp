/*
 * Keeps a cached translation in step with the localisation package by subscribing in the
 * constructor and unsubscribing in Dispose. Reads fill the cache when it is empty, and each
 * localize event overwrites it.
 */
#include "foundation/data/StaticLocalizedText.h"

#include "platform/localization/LocalizationPackage.h"

namespace Quorvane {

StaticLocalizedText::StaticLocalizedText(std::string term) : term(std::move(term)) {
    Platform::LocalizationPackage::OnLocalize().Add(this, &StaticLocalizedText::HandleLocalizationUpdate);
}

StaticLocalizedText::~StaticLocalizedText() {
    Dispose();
}

const std::string& StaticLocalizedText::Value() const {
    if (!value)
        value = LocalizedTextDetail::TranslateForDisplay(term).value_or(term);
    return *value;
}

void StaticLocalizedText::HandleLocalizationUpdate() {
    // Storing an empty optional makes the next Value call look up again before falling back to the
    // term.
    value = LocalizedTextDetail::TranslateForDisplay(term);
}

void StaticLocalizedText::Dispose() {
    // The destructor calls this again after an explicit Dispose, so the handler is removed only
    // once.
    if (disposed)
        return;
    disposed = true;
    Platform::LocalizationPackage::OnLocalize().Remove(this, &StaticLocalizedText::HandleLocalizationUpdate);
}

}  // namespace Quorvane
