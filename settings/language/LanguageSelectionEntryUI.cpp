/*
 * Turns one button's delayed click into the entry's own event and shows the entry's name and
 * colour. Enabling, disabling and swapping parts all go through Listen, whose flag keeps the
 * handler from being added twice.
 */
#include "settings/language/LanguageSelectionEntryUI.h"

void LanguageSelectionEntryUI::SetParts(TextLocalizer* textValue, ButtonBehaviourUI* buttonValue,
                                        Engine::Image* background) {
    // An entry made under an open popup is enabled before its parts are given.
    Listen(false);
    text = textValue;
    button = buttonValue;
    buttonBackground = background;
    // Attaches to the new button at once only if OnEnable has already run; otherwise OnEnable does
    // it later.
    Listen(enabledNow);
}

void LanguageSelectionEntryUI::Listen(bool listen) {
    ButtonBehaviourUI* b = button.Get();
    // Without a button the flag stays unchanged, so after an early OnEnable it is still false and
    // SetParts can attach.
    if (b == nullptr || listen == listening)
        return;
    listening = listen;
    if (listen)
        b->OnDelayedClick().Add(this, &LanguageSelectionEntryUI::HandleClick);
    else
        b->OnDelayedClick().Remove(this, &LanguageSelectionEntryUI::HandleClick);
}

void LanguageSelectionEntryUI::Setup(const std::string& code, const std::string& languageName) {
    languageCode = code;
    if (TextLocalizer* label = text.Get())
        label->SetTerm(languageName);
}

void LanguageSelectionEntryUI::SetActiveLanguage(const std::string& activeCode) {
    if (Engine::Image* background = buttonBackground.Get())
        background->SetSprite(activeCode == languageCode ? GREEN_BUTTON : BLUE_BUTTON);
}

std::string LanguageSelectionEntryUI::BackgroundSprite() const {
    Engine::Image* background = buttonBackground.Get();
    return background != nullptr ? background->Sprite() : std::string();
}

void LanguageSelectionEntryUI::OnEnable() {
    enabledNow = true;
    Listen(true);
}

void LanguageSelectionEntryUI::OnDisable() {
    enabledNow = false;
    Listen(false);
}
