/*
 * Rebuilds the whole text every frame from the curve's angle and the cached lastLocalizedText. The
 * cache is needed because Update overwrites the text with markup, so the translation could not be
 * read back from it afterwards.
 */
#include "ui/kit/effects/RotateSpinner.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "foundation/numbers/CultureInfo.h"
#include "foundation/numbers/NumberFormatting.h"

void RotateSpinner::Awake() {
    // References set by the template win; the object's own components only fill the gaps.
    if (!textMesh)
        textMesh = GetComponent<Engine::Text>();
    if (!localization)
        localization = GetComponent<TextLocalizer>();
}

// The order matters: the localizer writes the translation into the text on its object, and only
// then is the text read back. The localizer must therefore sit on the same object as the text.
void RotateSpinner::SetTerm(const std::string& term) {
    if (TextLocalizer* localizer = localization.Get())
        localizer->SetTerm(term);
    if (Engine::Text* text = textMesh.Get())
        lastLocalizedText = text->GetText();
}

void RotateSpinner::Update() {
    Engine::Text* text = textMesh.Get();
    if (!text)
        return;
    // The angle is read back by the rich-text parser, so it is written the same in every language.
    const std::string angle = Quorvane::NumberFormatting::FormatRoundTrip(
        curve.Evaluate(Engine::Time::timeSinceLevelLoad()), Quorvane::CultureInfo::InvariantCulture());
    text->SetText(fmt::format("<rotate={0}><sprite name=Spinner></rotate> {1}", angle, lastLocalizedText));
}
