#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/ButtonColorDatabase.h"
#include "ui/controls/IInteractable.h"

/// A button painted in one of the colour sets of ButtonColorDatabase.
class ColoredButtonUI : public Engine::Behaviour, public IInteractable {
public:
    /// The label.
    Engine::Text* GetText() const { return text.Get(); }
    /// The button on the same object (looked up once); every access also switches its SetAlpha off.
    ButtonBehaviourUI* Button();

    bool Interactable() const override;
    void SetInteractable(bool value) override;

    /// Paints the background, outline and label from the colour's entry; a colour without an entry
    /// (or a missing database) is an InvalidOperationException.
    void SetButtonColor(ButtonColors color);

    /// Template data.
    void SetParts(Engine::Text* label, Engine::Image* backgroundImage, Engine::Image* outlineImage);

private:
    Engine::Weak<Engine::Text> text;
    Engine::Weak<Engine::Image> background;
    Engine::Weak<Engine::Image> outline;
    Engine::Weak<ButtonBehaviourUI> button;
};
