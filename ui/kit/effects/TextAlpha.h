#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

/// Dims a text to show that what it labels is unavailable.
class TextAlpha : public Engine::Behaviour {
public:
    static constexpr float ENABLED_ALPHA = 1.0f;
    static constexpr float DISABLED_ALPHA = 0.8f;

    /// Full opacity.
    void EnableText() { SetTextAlpha(ENABLED_ALPHA); }
    /// The dimmed opacity.
    void DisableText() { SetTextAlpha(DISABLED_ALPHA); }
    /// Sets the text's alpha, keeping its colour.
    void SetTextAlpha(float alpha);
    /// DisableText when disabled, else EnableText.
    void SetTextDisabled(bool disabled) { disabled ? DisableText() : EnableText(); }

    /// Template data: the text (by default the one on the same object).
    void SetTextComponent(Engine::Text* value) { text = value; }

private:
    Engine::Weak<Engine::Text> text;
};
