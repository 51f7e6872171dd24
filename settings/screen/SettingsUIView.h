#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/controls/Checkbox.h"
#include "ui/shell/BaseFullscreenUI.h"
#include "ui/shell/ConfirmationPopup.h"

/// The settings panel: the player options' toggles, the language, account and legal rows, the
/// version, and in a stage the button that leaves it. Each control raises its own event.
class SettingsUIView final : public BaseFullscreenUI {
public:
    static constexpr const char* UI_ID = "settings";
    /// Window heights in layout units (two layout units to a canvas unit).
    static constexpr float SAGA_HEIGHT = 1440;
    static constexpr float STAGE_HEIGHT = 980;
    static constexpr float LAYOUT_UNITS_PER_CANVAS_UNIT = 2;

    enum class Toggle { Music, Sound, HighPerformance, Notification, PlatformAutoLogin, Count };
    enum class Control {
        SendFeedback,
        PrivacyPolicy,
        RestorePurchase,
        Debugger,
        LanguageSelection,
        TermsAndConditions,
        RateUs,
        Achievement,
        ExitStage,
        Count
    };
    enum class Label { ActiveLanguage, UserId, Version, BuildNumber, Count };
    enum class Section { Language, Notifications, PlatformLogin, Count };

    /// Template data; the feedback and privacy buttons may be missing.
    struct Parts {
        std::array<Checkbox*, static_cast<size_t>(Toggle::Count)> toggles{};
        std::array<ButtonBehaviourUI*, static_cast<size_t>(Control::Count)> buttons{};
        std::array<Engine::Text*, static_cast<size_t>(Label::Count)> labels{};
        std::array<Engine::GameObject*, static_cast<size_t>(Section::Count)> sections{};
        Engine::Image* accountStatusIcon = nullptr;
        Engine::Text* achievementsText = nullptr;
        ConfirmationPopup* exitConfirmationPopup = nullptr;
        Engine::RectTransform* scrollContent = nullptr;
        Engine::RectTransform* window = nullptr;
    };

    std::string UIId() const override { return UI_ID; }

    Engine::Event<>& OnMusicButtonClick() { return toggleEvents[0]; }
    Engine::Event<>& OnSoundButtonClick() { return toggleEvents[1]; }
    Engine::Event<>& OnHighPerformanceButtonClick() { return toggleEvents[2]; }
    Engine::Event<>& OnNotificationButtonClick() { return toggleEvents[3]; }
    Engine::Event<>& OnPlatformAutoLoginButtonClick() { return toggleEvents[4]; }
    Engine::Event<>& OnSendFeedbackButtonClick() { return controlEvents[0]; }
    Engine::Event<>& OnPrivacyPolicyButtonClick() { return controlEvents[1]; }
    Engine::Event<>& OnRestorePurchaseButtonClick() { return controlEvents[2]; }
    Engine::Event<>& OnDebuggerButtonClick() { return controlEvents[3]; }
    Engine::Event<>& OnLanguageSelectionButtonClick() { return controlEvents[4]; }
    Engine::Event<>& OnTermsAndConditionsButtonClick() { return controlEvents[5]; }
    Engine::Event<>& OnRateUsClick() { return controlEvents[6]; }
    Engine::Event<>& OnAchievementButtonClick() { return controlEvents[7]; }
    /// Raised by the exit confirmation's confirm button (the exit button only opens the confirmation).
    Engine::Event<>& OnConfirmStageExit() { return confirmStageExit; }

    /// The saga map layout: language, notification and platform-login sections and the rate-us,
    /// feedback, privacy and terms buttons shown, the exit button hidden, window SAGA_HEIGHT.
    void SetSagaMapSettings();
    /// The stage layout: the reverse, window STAGE_HEIGHT (width kept).
    void SetStageSettings();
    void SetExitStageButtonActive(bool active);
    void SetExitStageButtonInteractable(bool interactable);
    void EnableRestorePurchaseButton(bool active);
    void SetDebuggerButtonActive(bool active);
    /// Scrolls to the top.
    void ResetScroll();
    void SetToggleSelected(Toggle toggle, bool selected);
    void SetLabelText(Label label, const std::string& text);
    void SetAccountStatusColor(Engine::Color color);
    /// The achievements button.
    ButtonBehaviourUI* Achievements() const { return Get(Control::Achievement); }
    /// Writes the achievements button's label.
    void SetAchievementsText(const std::string& text);

    Checkbox* Get(Toggle toggle) const { return toggles[static_cast<size_t>(toggle)].Get(); }
    ButtonBehaviourUI* Get(Control control) const { return buttons[static_cast<size_t>(control)].Get(); }
    Engine::Text* Get(Label label) const { return labels[static_cast<size_t>(label)].Get(); }
    Engine::GameObject* Get(Section section) const { return sections[static_cast<size_t>(section)].Get(); }
    Engine::Image* AccountStatusIcon() const { return accountStatusIcon.Get(); }
    ConfirmationPopup* ExitConfirmationPopup() const { return exitConfirmation.Get(); }
    /// The window's height in layout units.
    float WindowHeight() const;

    void SetParts(const Parts& parts);

protected:
    /// Wires every control to its event (the feedback and privacy buttons only when present).
    void Awake() override;
    /// Keeps the rows between the top of the scroll area and the end of the last row.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Wire(bool add);
    void OpenExitConfirmation();
    void SetShown(Control control, bool shown);
    void SetWindowHeight(float layoutHeight);

    std::array<Engine::Weak<Checkbox>, static_cast<size_t>(Toggle::Count)> toggles;
    std::array<Engine::Weak<ButtonBehaviourUI>, static_cast<size_t>(Control::Count)> buttons;
    std::array<Engine::Weak<Engine::Text>, static_cast<size_t>(Label::Count)> labels;
    std::array<Engine::Weak<Engine::GameObject>, static_cast<size_t>(Section::Count)> sections;
    Engine::Weak<Engine::Image> accountStatusIcon;
    Engine::Weak<Engine::Text> achievementsText;
    Engine::Weak<ConfirmationPopup> exitConfirmation;
    Engine::Weak<Engine::RectTransform> scrollContent;
    Engine::Weak<Engine::RectTransform> window;
    std::array<Engine::Event<>, static_cast<size_t>(Toggle::Count)> toggleEvents;
    std::array<Engine::Event<>, static_cast<size_t>(Control::Count)> controlEvents;
    std::array<Engine::EventToken, static_cast<size_t>(Toggle::Count) + static_cast<size_t>(Control::Count)>
        tokens{};
    Engine::Event<> confirmStageExit;
    bool wired = false;
};
