/*
 * Joins a closeable screen of the stack with the interface through which the controller drives the
 * pre-stage popup. Template data comes in by SetParts before Awake, and the interface's setters
 * then write into those parts. Button clicks enter by the private handlers and leave as events,
 * while opening state and closing are left to CloseableUI.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "service/screens/IStageManagerUIView.h"
#include "ui/shell/CloseableUI.h"

namespace Engine {
// The header holds these types by pointer, so declarations are enough; the source file includes
// the full types where it calls them.
class Image;
class Text;
}  // namespace Engine
class ButtonBehaviourUI;
class LocalizationParamsManager;
class PreStageGoals;
class TextAlpha;

/// The pre-stage popup of the saga map, template "StageManagerUIView": opened by being activated, closed
/// through the screen stack. Its close button only raises the close event; whoever listens closes it.
class StageManagerUIView final : public CoroutineRunnerOn<CloseableUI>, public IStageManagerUIView {
public:
    // Equal to the template's name below but with another use: UIId returns it as the screen's id,
    // while the factory instantiates by TEMPLATE_NAME.
    static constexpr const char* UI_ID = "StageManagerUIView";
    static constexpr const char* TEMPLATE_NAME = "StageManagerUIView";
    // A state of the popup's own animator, whereas NORMAL_INDEX is a float parameter of the
    // upgrade button's animator; both must match what the template's animators contain.
    static constexpr const char* ENTER_STATE = "Enter";
    static constexpr const char* NORMAL_INDEX = "NormalIndex";

    /// The colours the popup takes when it opens; the fill bar's is not applied by the popup.
    struct StageManagerUIColor {
        Engine::Color goal = Engine::Color::White();
        // Tints the header background as well as the outline.
        Engine::Color outline = Engine::Color::White();
        Engine::Color fillbar = Engine::Color::White();
    };

    /// The template's parts.
    struct Parts {
        // The popup does not delete what these pointers refer to. Null stands for a part the
        // template lacks.
        Engine::Animator* animator = nullptr;
        Engine::Animator* upgradeButtonAnimator = nullptr;
        PreStageGoals* preStageGoals = nullptr;
        ButtonBehaviourUI* upgradeButton = nullptr;
        TextAlpha* upgradeButtonText = nullptr;
        ButtonBehaviourUI* playButton = nullptr;
        ButtonBehaviourUI* closeButton = nullptr;
        Engine::Text* stageObjective = nullptr;
        Engine::Text* stageRestriction = nullptr;
        LocalizationParamsManager* stageTitleParamManager = nullptr;
        LocalizationParamsManager* playButtonParamManager = nullptr;
        Engine::Image* outline = nullptr;
        Engine::Image* goalBackground = nullptr;
        Engine::Image* headerBackground = nullptr;
        Engine::Image* upgradeButtonBackground = nullptr;
        Engine::Image* upgradeButtonHighlight = nullptr;
        // Sprite of the highlighted upgrade button; the blue one belongs to the plain state.
        std::string greenButton;
        std::string blueButton;
        StageManagerUIColor startColors;
    };

    /// Template data.
    void SetParts(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    std::string UIId() const override { return UI_ID; }
    Engine::Event<>& OnOpenFinish() override { return openFinish; }
    Engine::Event<>& OnUpgradeClick() override { return upgradeClick; }
    Engine::Event<>& OnPlayClick() override { return playClick; }
    // The qualified calls here and in IsOpen, Close and SetActive reach the CloseableUI version;
    // unqualified, each would call its own override again without end.
    Engine::Event<ICloseable*>& CloseableOnClose() override { return CloseableUI::CloseableOnClose(); }
    ICloseable& Closeable() override { return *this; }
    bool IsOpen() const override { return CloseableUI::IsOpen(); }
    void Close() override { CloseableUI::Close(); }
    ButtonBehaviourUI* PlayButton() const override { return parts.playButton; }
    ButtonBehaviourUI* CloseButton() const override { return parts.closeButton; }
    ButtonBehaviourUI* UpgradeButton() const override { return parts.upgradeButton; }

    void SetActive(bool active) override { CloseableUI::SetActive(active); }
    void SetStageObjectiveText(const std::string& text) override;
    void SetPlayButtonCost(int cost) override;
    void Open(bool animate) override;
    void SetViewForLevelStart(int stars, int totalStars) override;
    void SetStageTitleId(int id) override;
    void SetUpgradeButtonLock(bool shouldLock) override;
    void SetUpgradeButton(bool shouldHighlight) override;
    void SetStageRestrictionText(const std::string& text) override;

protected:
    /// Joins the tag registry and follows the three buttons.
    void Awake() override;

private:
    // Runs on over later frames after Open has returned, so the popup has to outlive the call.
    Engine::Routine OpenRoutine();
    void HandleUpgrade();
    void HandlePlay();
    void HandleClose() { RaiseOnClose(); }

    // SetParts replaces the whole set, but the listeners added in Awake stay on the buttons that
    // were present then.
    Parts parts;
    Engine::Event<> openFinish;
    Engine::Event<> upgradeClick;
    Engine::Event<> playClick;
};
