/*
 * Writes the count text that goes with the base bar: each slider call passes to the base class
 * first, then the count is written. An instant update writes straight away, while an animated one
 * hands CountText to textRoutine, which writes once per frame until the time is up. Both end in
 * OverrideText. The complete and in-progress calls likewise apply the base look before the font
 * material.
 */
#include "ui/kit/fill_bars/TextContinuousFillBarUI.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "foundation/numbers/CultureInfo.h"
#include "foundation/numbers/NumberFormatting.h"

namespace {

// Nearest whole number, halves to the even neighbour (4.5 → 4, 5.5 → 6).
float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction < 0.5f)
        return floor;
    if (fraction > 0.5f)
        return floor + 1;
    // Only an exact half gets here; an even floor stays and an odd one goes up, so -2.5 has floor
    // -3 and gives -2.
    return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

std::string Shortest(float value) {
    return Quorvane::NumberFormatting::FormatRoundTrip(value, Quorvane::CultureInfo::CurrentCulture());
}

}  // namespace

void TextContinuousFillBarUI::Awake() {
    ContinuousFillBarUI::Awake();
    textRoutine.SetRunner(this);
}

void TextContinuousFillBarUI::SetFontMaterials(std::string inProgress, std::string complete) {
    fontDefaultMaterial = std::move(inProgress);
    fontCompleteMaterial = std::move(complete);
}

void TextContinuousFillBarUI::UpdateSlider(float current, float goal) {
    ContinuousFillBarUI::UpdateSlider(current, goal);
    WriteCount(RoundHalfToEven(current), goal);
}

void TextContinuousFillBarUI::AnimatedUpdateSlider(float current, float goal, float /*duration*/) {
    AnimatedUpdateSlider(current, current, goal, 0);
}

void TextContinuousFillBarUI::AnimatedUpdateSlider(float previous, float current, float goal,
                                                   float duration) {
    ContinuousFillBarUI::AnimatedUpdateSlider(current / goal, duration);
    textRoutine.Start(CountText(previous, current, goal, duration));
}

Engine::Routine TextContinuousFillBarUI::CountText(float previous, float current, float goal,
                                                   float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Frames show whole numbers: counting from 10 to 20 over a duration of 1, an elapsed 0.25
        // gives 12.5, written as 12.
        WriteCount(RoundHalfToEven(previous + (current - previous) * progress), goal);
        elapsed += FrameDelta();
        co_yield nullptr;
    }
    // Writes the exact target unrounded, as the loop stops short of it; with a duration of zero
    // this is the only write.
    WriteCount(current, goal);
}

void TextContinuousFillBarUI::WriteCount(float current, float goal) {
    OverrideText(fmt::format("{0}/{1}", Shortest(current), Shortest(goal)));
}

void TextContinuousFillBarUI::OverrideText(const std::string& text) {
    if (Engine::Text* label = progressText.Get())
        label->SetText(text);
}

void TextContinuousFillBarUI::SetAsComplete() {
    ContinuousFillBarUI::SetAsComplete();
    ApplyFontMaterial(fontCompleteMaterial);
}

void TextContinuousFillBarUI::SetAsInProgress() {
    ContinuousFillBarUI::SetAsInProgress();
    ApplyFontMaterial(fontDefaultMaterial);
}

void TextContinuousFillBarUI::ApplyFontMaterial(const std::string& material) {
    // An empty name, or changeStates being off, leaves the font material as it is.
    if (material.empty() || !GetTuning().changeStates)
        return;
    if (auto* text = GetComponentInChildren<Engine::Text>())
        text->SetFontMaterial(material);
}
