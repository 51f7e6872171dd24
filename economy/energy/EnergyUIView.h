#pragma once

#include <chrono>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"

/// The energy counter of the saga map: the count (or "∞"), the countdown to the next point and the
/// button that asks for the out-of-energy popup.
class EnergyUIView final : public Engine::Behaviour {
public:
    static constexpr const char* INFINITE_TEXT = "∞";
    /// How far the "∞" sign's box reaches above and below the count's box: the sign sits lower in its
    /// glyph than the digits.
    static constexpr float INFINITE_VERTICAL_MARGIN = 16;

    /// Template data, set before the view wakes.
    struct Parts {
        Engine::GameObject* timerCanvas = nullptr;
        Engine::Text* timer = nullptr;
        Engine::Text* energy = nullptr;
        ButtonBehaviourUI* openEnergyRecoveryButton = nullptr;
        Engine::GameObject* shopIcon = nullptr;
    };
    void SetParts(const Parts& value);

    /// Raised by every click of the recovery button.
    Engine::Event<>& OnEnergyRecoveryRequest() { return energyRecoveryRequest; }

    /// The count as a plain number, with the shop icon beside it.
    void SetEnergyText(int value);
    /// "∞", in a taller box, without the shop icon.
    void SetEnergyTextToInfinite();
    /// The time left as "M:SS", or "H:MM:SS" from an hour up; a negative span reads as 0.
    void SetTimerText(std::chrono::system_clock::duration timeLeft);
    void EnableTimerCanvas(bool enabled);
    /// Shows or hides the count's text.
    void EnableEnergy(bool enabled);

    /// The countdown's text for a span (see SetTimerText).
    static std::string FormatTimeLeft(std::chrono::system_clock::duration timeLeft);

    std::string EnergyText() const;
    std::string TimerText() const;
    bool TimerShown() const;
    bool ShopIconShown() const;
    ButtonBehaviourUI* RecoveryButton() const { return openEnergyRecoveryButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void SetEnergyBoxMargin(float vertical);

    Engine::Weak<Engine::GameObject> timerCanvas;
    Engine::Weak<Engine::Text> timer;
    Engine::Weak<Engine::Text> energy;
    Engine::Weak<ButtonBehaviourUI> openEnergyRecoveryButton;
    Engine::Weak<Engine::GameObject> shopIcon;
    Engine::Vector2 energyOffsetMin{};
    Engine::Vector2 energyOffsetMax{};
    Engine::EventToken clickToken = 0;
    Engine::Event<> energyRecoveryRequest;
};
