#pragma once

#include <string>

#include "engine/core/Event.h"
#include "ui/shell/ICloseable.h"

class ButtonBehaviourUI;

/// The pre-stage popup: stage number, objective, limit, stars already earned, the play cost, the
/// upgrade shortcut and the play and close buttons. It is a closeable screen: activating it puts it on
/// the screen stack, and `Close` hands it to the stack.
class IStageManagerUIView {
public:
    virtual ~IStageManagerUIView() = default;

    /// Raised when the animated opening has finished; never after an opening without animation.
    virtual Engine::Event<>& OnOpenFinish() = 0;
    /// Raised by a delayed click of the upgrade button.
    virtual Engine::Event<>& OnUpgradeClick() = 0;
    /// Raised by a delayed click of the play button.
    virtual Engine::Event<>& OnPlayClick() = 0;
    /// Raised after the popup closed (and by the close button), with the popup.
    virtual Engine::Event<ICloseable*>& CloseableOnClose() = 0;

    /// The popup as a screen of the stack.
    virtual ICloseable& Closeable() = 0;
    /// The popup's own object is active.
    virtual bool IsOpen() const = 0;
    /// Asks the screen stack to close the popup.
    virtual void Close() = 0;

    virtual ButtonBehaviourUI* PlayButton() const = 0;
    virtual ButtonBehaviourUI* CloseButton() const = 0;
    virtual ButtonBehaviourUI* UpgradeButton() const = 0;

    /// Activates or deactivates the popup's object and raises the active-changed event.
    virtual void SetActive(bool active) = 0;
    /// Sets the objective line.
    virtual void SetStageObjectiveText(const std::string& text) = 0;
    /// Sets parameter "SC" of the play button's label to the cost.
    virtual void SetPlayButtonCost(int cost) = 0;
    /// Animated: plays "Enter" to its end, then raises OnOpenFinish. Otherwise: the popup stands at
    /// its place at once and its animator is switched off.
    virtual void Open(bool animate) = 0;
    /// Colours the popup, shows `totalStars` stars of which `stars` are full, and shows the buttons.
    virtual void SetViewForLevelStart(int stars, int totalStars) = 0;
    /// Shows the title with parameter "SN" set to the stage number.
    virtual void SetStageTitleId(int id) = 0;
    /// A locked upgrade button takes no clicks and its label is dimmed.
    virtual void SetUpgradeButtonLock(bool shouldLock) = 0;
    /// Highlighted: green face, highlight image and animator "NormalIndex" 1; else blue and 0.
    virtual void SetUpgradeButton(bool shouldHighlight) = 0;
    /// Sets the limit line.
    virtual void SetStageRestrictionText(const std::string& text) = 0;
};
