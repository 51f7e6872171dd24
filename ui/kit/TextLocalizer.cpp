/*
 * The term is stored before the text is looked up, so Term() reports it even on an object without
 * a text.
 */
#include "ui/kit/TextLocalizer.h"

#include "engine/scene/GameObject.h"

#include "platform/localization/LocalizationPackage.h"

void TextLocalizer::SetTerm(const std::string& value) {
    term = value;
    if (Engine::Text* text = GetComponent<Engine::Text>())
        text->SetText(Platform::LocalizationPackage::Translate(term).value_or(term));
}
