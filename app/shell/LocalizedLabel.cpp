/*
 * Writes the translation of a stored term into the text beside it: on Awake, on each SetTerm and
 * on each OnLocalize.
 */
#include "app/shell/LocalizedLabel.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/localization/LocalizationPackage.h"

void LocalizedLabel::Awake() {
    // The weak self makes a raise that arrives after the label is gone do nothing.
    localizeToken =
        Platform::LocalizationPackage::OnLocalize().Add([self = Engine::Weak<LocalizedLabel>(this)] {
            if (LocalizedLabel* label = self.Get())
                label->Localize();
        });
    Localize();
}

void LocalizedLabel::OnDestroy() {
    Platform::LocalizationPackage::OnLocalize().Remove(localizeToken);
}

void LocalizedLabel::SetTerm(std::string value) {
    term = std::move(value);
    Localize();
}

void LocalizedLabel::Localize() {
    auto* text = GetComponent<Engine::Text>();
    // An empty term leaves the present text untouched.
    if (text == nullptr || term.empty())
        return;
    text->SetText(Platform::LocalizationPackage::Translate(term).value_or(term));
}
