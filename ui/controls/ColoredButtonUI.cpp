/*
 * Paints a button from the shared colour database and passes interactability on to the button
 * beside it. Access to that button runs through Button(), which finds it on first need and keeps
 * its fading off.
 */
#include "ui/controls/ColoredButtonUI.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

ButtonBehaviourUI* ColoredButtonUI::Button() {
    if (!button)
        button = GetComponent<ButtonBehaviourUI>();
    ButtonBehaviourUI* b = button.Get();
    // With SetAlpha off, switching interactability leaves the canvas groups alone; the button's
    // overlay still follows.
    if (b != nullptr)
        b->SetAlpha = false;
    return b;
}

bool ColoredButtonUI::Interactable() const {
    // Button() may store the looked-up handle and writes SetAlpha, so this const query needs the
    // cast and does change state.
    ButtonBehaviourUI* b = const_cast<ColoredButtonUI*>(this)->Button();
    return b != nullptr && b->Interactable();
}

void ColoredButtonUI::SetInteractable(bool value) {
    if (ButtonBehaviourUI* b = Button())
        b->SetInteractable(value);
}

void ColoredButtonUI::SetButtonColor(ButtonColors color) {
    const ButtonColorDatabase* database = ButtonColorDatabase::Instance();
    if (database == nullptr) {
        throw Engine::InvalidOperationException("The asset " + ButtonColorDatabase::ResourcesPath() +
                                                " is missing.");
    }
    // The lookup throws before anything is painted, so an unknown colour leaves the old look
    // whole.
    const ButtonColorDatabaseEntry& entry = database->GetButtonColor(color);
    if (Engine::Image* b = background.Get())
        b->SetColor(entry.BackgroundColor());
    if (Engine::Image* o = outline.Get())
        o->SetColor(entry.OutlineColor());
    if (Engine::Text* t = text.Get())
        t->SetColor(entry.FontColor());
}

void ColoredButtonUI::SetParts(Engine::Text* label, Engine::Image* backgroundImage,
                               Engine::Image* outlineImage) {
    // Parts may be null; SetButtonColor skips those that are.
    text = label;
    background = backgroundImage;
    outline = outlineImage;
}
