#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

/// Text helpers shared by the generic popups.
class PopupTexts {
public:
    /// Sets the text of the element, when there is one.
    static void Set(Engine::Text* text, const std::string& value) {
        if (text != nullptr)
            text->SetText(value);
    }
    /// Sets the first text element on the component's object or below it (hidden ones too).
    static void SetLabel(Engine::Component* owner, const std::string& value) {
        if (owner == nullptr)
            return;
        Set(owner->GetGameObject()->GetComponentInChildren<Engine::Text>(true), value);
    }
};
