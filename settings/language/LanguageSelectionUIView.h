#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "settings/language/LanguageSelectionEntryUI.h"
#include "ui/shell/OverlayedCloseableUI.h"

/// The language popup: one entry per language, copied from the entry template under the container.
class LanguageSelectionUIView final : public OverlayedCloseableUI {
public:
    static constexpr const char* UI_ID = "language_selection";
    static constexpr const char* TITLE_TERM = "Generic/language_selection_title";
    /// The term of a language's name: its category, "/language_name_" and the code.
    static std::string LanguageNameTerm(const std::string& code) {
        return std::string(LANGUAGE_NAME_CATEGORY) + "/language_name_" + code;
    }
    static constexpr const char* LANGUAGE_NAME_CATEGORY = "Generic";

    std::string UIId() const override { return UI_ID; }

    /// Raised with the code of a clicked entry.
    Engine::Event<const std::string&>& OnLanguageButtonClick() { return languageButtonClick; }

    /// Builds one entry per code, in the order given, labelled with the language's name.
    void Setup(const std::vector<std::string>& languageCodes);
    /// Marks the entry of the code green, the others blue.
    void SetActiveLanguage(const std::string& languageCode);
    const std::vector<LanguageSelectionEntryUI*>& Entries() const { return entries; }

    /// Template data: the entry template (building one entry under its parent) and the entries' parent.
    void SetParts(Engine::Prefab entryTemplateValue, Engine::Transform* containerValue);

private:
    Engine::Event<const std::string&> languageButtonClick;
    Engine::Prefab entryTemplate;
    Engine::Weak<Engine::Transform> container;
    std::vector<LanguageSelectionEntryUI*> entries;
};
