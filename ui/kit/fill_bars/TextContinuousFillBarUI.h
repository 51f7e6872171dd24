#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

/// A fill bar with a count text, "current/goal", that counts up together with the bar, and a font
/// material per state. The count runs on a routine slot of its own, replaced only by the next count.
class TextContinuousFillBarUI : public ContinuousFillBarUI {
public:
    using ContinuousFillBarUI::AnimatedUpdateSlider;
    using ContinuousFillBarUI::UpdateSlider;

    /// Sets the bar to current / goal and writes the count, current rounded to a whole number.
    void UpdateSlider(float current, float goal) override;
    /// Sets the bar and the count at once: the four-argument form from current to current over no time.
    void AnimatedUpdateSlider(float current, float goal, float duration) override;
    /// Animates the bar to current / goal over the duration and counts the text from previous to
    /// current over the same time.
    void AnimatedUpdateSlider(float previous, float current, float goal, float duration);
    /// Replaces the count text.
    void OverrideText(const std::string& text);

    /// The base bar's look, then the complete font material, if any.
    void SetAsComplete() override;
    /// The base bar's look, then the in-progress font material, if any.
    void SetAsInProgress() override;

    /// Template data: the count text and the font materials of the two states (empty: keep the font's).
    void SetProgressText(Engine::Text* value) { progressText = value; }
    void SetFontMaterials(std::string inProgress, std::string complete);

protected:
    void Awake() override;

private:
    Engine::Routine CountText(float previous, float current, float goal, float duration);
    void WriteCount(float current, float goal);
    void ApplyFontMaterial(const std::string& material);

    Engine::Weak<Engine::Text> progressText;
    std::string fontDefaultMaterial;
    std::string fontCompleteMaterial;
    UniqueCoroutine textRoutine;
};
