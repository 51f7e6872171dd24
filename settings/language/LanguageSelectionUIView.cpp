/*
 * Fills the popup with entries copied from a template and forwards their clicks as one event
 * carrying the language code. SetParts must come before Setup, and SetActiveLanguage colours only
 * the entries Setup has already made.
 */
#include "settings/language/LanguageSelectionUIView.h"

#include "engine/scene/GameObject.h"

void LanguageSelectionUIView::SetParts(Engine::Prefab entryTemplateValue, Engine::Transform* containerValue) {
    entryTemplate = std::move(entryTemplateValue);
    container = containerValue;
}

void LanguageSelectionUIView::Setup(const std::vector<std::string>& languageCodes) {
    for (const std::string& code : languageCodes) {
        Engine::GameObject* made = Engine::Resources::Instantiate(entryTemplate, container.Get());
        auto* entry =
            made != nullptr ? made->GetComponentInChildren<LanguageSelectionEntryUI>(true) : nullptr;
        if (entry == nullptr)
            continue;
        // The code is captured by copy because a click comes long after the loop's reference has
        // ended.
        entry->OnClick().Add([this, code] { languageButtonClick.Invoke(code); });
        entry->Setup(code, LanguageNameTerm(code));
        entries.push_back(entry);
    }
}

void LanguageSelectionUIView::SetActiveLanguage(const std::string& languageCode) {
    for (LanguageSelectionEntryUI* entry : entries)
        entry->SetActiveLanguage(languageCode);
}
