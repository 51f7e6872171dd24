#pragma once

#include <chrono>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// One save's card on the conflict screen: its date, time, coins and stars, and a button.
class CloudSaveInfoUIView final : public Engine::Behaviour {
public:
    /// Writes the local date ("d") and time ("t") of the instant in the current language's short forms.
    void SetDate(std::chrono::system_clock::time_point dateTime);
    void SetCurrency(long long count);
    void SetStars(long long count);
    /// Raised when the card's button is clicked.
    Engine::Event<>& OnClick() { return click; }

    /// Template data.
    void SetParts(Engine::Text* dateText, Engine::Text* timeText, Engine::Text* currencyText,
                  Engine::Text* starsText, ButtonBehaviourUI* buttonValue);
    ButtonBehaviourUI* Button() const { return button.Get(); }
    std::string DateText() const;
    std::string TimeText() const;
    std::string CurrencyText() const;
    std::string StarsText() const;

    /// The short date and time texts of a local time in a language ("en": 1/31/2024 and 11:59 PM; "de":
    /// 31.01.2024 and 23:59).
    static std::pair<std::string, std::string> ShortDateAndTime(const std::tm& local,
                                                                const std::string& language);

protected:
    void OnDestroy() override;

private:
    void Listen();

    Engine::Weak<Engine::Text> date;
    Engine::Weak<Engine::Text> time;
    Engine::Weak<Engine::Text> currency;
    Engine::Weak<Engine::Text> stars;
    Engine::Weak<ButtonBehaviourUI> button;
    Engine::EventToken clickToken = 0;
    Engine::Event<> click;
};
