#pragma once

#include <string>

#include "engine/camera/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/kit/localization/TextLocalizer.h"

/// A text led by a spinning inline sprite: every frame while enabled it writes the spinner, turned by
/// the curve's angle at the time since the scene was loaded, before the last localized text.
class RotateSpinner : public Engine::Behaviour {
public:
    /// Localizes the term into the text and keeps the result as the text after the spinner.
    void SetTerm(const std::string& term);
    /// SetTerm with the template's term.
    void SetOriginalTerm() { SetTerm(originalTerm); }
    /// Switches the spinning on.
    void Enable() { SetEnabled(true); }
    /// Switches the spinning off.
    void Disable() { SetEnabled(false); }
    /// The text the spinner leads; empty until a term was set.
    const std::string& LastLocalizedText() const { return lastLocalizedText; }

    /// Template data: the angle over time, the term and the text with its localizer (by default the
    /// ones on the same object).
    void SetCurve(Engine::AnimationCurve value) { curve = std::move(value); }
    void SetOriginalTermValue(std::string value) { originalTerm = std::move(value); }
    void SetTextMesh(Engine::Text* value) { textMesh = value; }
    void SetLocalization(TextLocalizer* value) { localization = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::AnimationCurve curve = Engine::AnimationCurve::Constant(0);
    Engine::Weak<TextLocalizer> localization;
    std::string originalTerm;
    Engine::Weak<Engine::Text> textMesh;
    std::string lastLocalizedText;
};
