/*
 * Writes the translation of a term into the text on the same object, at Awake, on each OnLocalize
 * event and when the term changes. All three go through Localize, which looks up the translation
 * and the parameters afresh.
 */
#include "ui/kit/localization/TextLocalizer.h"

#include "engine/scene/GameObject.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/kit/localization/LocalizationParamsManager.h"

void TextLocalizer::Awake() {
    // The package's event outlives any scene object: the handle lets a late raise find the text gone.
    localizeToken =
        Platform::LocalizationPackage::OnLocalize().Add([self = Engine::Weak<TextLocalizer>(this)] {
            if (TextLocalizer* localizer = self.Get())
                localizer->Localize();
        });
    Localize();
}

void TextLocalizer::OnDestroy() {
    Platform::LocalizationPackage::OnLocalize().Remove(localizeToken);
}

void TextLocalizer::SetTerm(const std::string& value) {
    term = value;
    Localize();
}

void TextLocalizer::Localize() {
    Engine::Text* text = GetComponent<Engine::Text>();
    if (text == nullptr || term.empty())
        return;
    // A term without a translation is shown as itself.
    std::string translation = Platform::LocalizationPackage::Translate(term).value_or(term);
    // Parameters go in after translating, since the marks stand in the translated text.
    if (const auto* parameters = GetComponent<LocalizationParamsManager>())
        translation = parameters->ApplyParameters(translation);
    text->SetText(std::move(translation));
}
