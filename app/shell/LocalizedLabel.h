#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

/// Shows the translation of a term in the text element on its object, following language changes;
/// a term without a translation shows as itself.
class LocalizedLabel : public Engine::Behaviour {
public:
    const std::string& Term() const { return term; }
    /// Template data: the term to show.
    void SetTerm(std::string value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Localize();

    std::string term;
    Engine::EventToken localizeToken = 0;
};
