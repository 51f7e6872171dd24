#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

/// The localizer of one text: given a term, it writes the term's translation in the current language
/// into the text on its object (the term itself when there is no translation).
class TextLocalizer : public Engine::Behaviour {
public:
    /// Stores the term and writes its translation into the text.
    void SetTerm(const std::string& term);
    /// The last term given.
    const std::string& Term() const { return term; }

private:
    std::string term;
};
