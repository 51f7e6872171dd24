#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/localization/TextLocalizer.h"

/// One language's button in the language popup: its name, and a green background for the active
/// language, blue for the others.
class LanguageSelectionEntryUI final : public Engine::Behaviour {
public:
    static constexpr const char* BLUE_BUTTON = "ButtonBlue";
    static constexpr const char* GREEN_BUTTON = "ButtonGreen";

    /// Raised on the button's delayed click.
    Engine::Event<>& OnClick() { return click; }

    /// Remembers the code and labels the entry with the language's name (a term, so it follows the
    /// language shown).
    void Setup(const std::string& code, const std::string& languageName);
    /// Green when `activeCode` is this entry's code exactly, else blue.
    void SetActiveLanguage(const std::string& activeCode);

    const std::string& LanguageCode() const { return languageCode; }
    ButtonBehaviourUI* Button() const { return button.Get(); }
    /// The background's sprite name.
    std::string BackgroundSprite() const;

    /// Template data.
    void SetParts(TextLocalizer* textValue, ButtonBehaviourUI* buttonValue, Engine::Image* background);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick() { click.Invoke(); }
    void Listen(bool listen);

    Engine::Event<> click;
    Engine::Weak<TextLocalizer> text;
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::Weak<Engine::Image> buttonBackground;
    std::string languageCode;
    bool listening = false;
    bool enabledNow = false;
};
