/*
 * The text is looked up on first use when none was set, so no Awake is needed.
 */
#include "ui/kit/effects/TextAlpha.h"

#include "engine/scene/GameObject.h"

void TextAlpha::SetTextAlpha(float alpha) {
    if (!text)
        text = GetComponent<Engine::Text>();
    if (Engine::Text* target = text.Get()) {
        Engine::Color color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
    }
}
