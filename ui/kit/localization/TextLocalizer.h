#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

/// The localizer of one text: given a term, it writes the term's translation in the current language
/// into the text on its object (the term itself when there is no translation), and writes it again
/// whenever the language changes. A LocalizationParamsManager on the same object fills the named
/// parameters of the translation.
class TextLocalizer : public Engine::Behaviour {
public:
    /// Stores the term and writes its translation into the text.
    void SetTerm(const std::string& term);
    /// The last term given.
    const std::string& Term() const { return term; }
    /// Writes the term's translation, with its parameters filled, into the text again.
    void Localize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string term;
    Engine::EventToken localizeToken = 0;
};
