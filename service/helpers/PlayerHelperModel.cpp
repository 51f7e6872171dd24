/*
 * Runs the cycle the hints share: start listening, report, give a position, withdraw.
 */
#include "service/helpers/PlayerHelperModel.h"

#include "engine/core/Debug.h"

void PlayerHelperModel::Start(const IHelperIndicatorIntervalSettings& helperSettings) {
    // Taken before the started check, so a repeated Start renews the settings without subscribing
    // twice.
    delay = DelayFrom(helperSettings);
    Configure(helperSettings);
    if (started)
        return;
    started = true;
    Subscribe();
}

void PlayerHelperModel::Stop() {
    // Runs even when not started, so every Stop raises a withdrawal.
    ResetHelperCondition();
    if (!started)
        return;
    started = false;
    Unsubscribe();
}

std::optional<Engine::Vector3> PlayerHelperModel::GetHelperPosition() {
    displaying = true;
    counting = false;
    std::optional<Engine::Vector3> position = FindTargetPosition();
    if (!position) {
        // The withdrawal rules should have caught this; a hint without a target is dropped, not shown.
        Engine::Debug::LogWarning(ToString(type) + " Helper: " + MissingTarget() +
                                  "; the hint is withdrawn.");
        ResetHelperCondition();
    }
    return position;
}

void PlayerHelperModel::ResetHelperCondition() {
    // Highlight and flags are cleared before the event, so its listeners find the helper idle.
    ClearHighlight();
    displaying = false;
    counting = false;
    requestHelperHide.Invoke(type);
}

void PlayerHelperModel::ReportCondition() {
    // Set before the event, because a listener that asks for the position straight away clears it
    // again.
    counting = true;
    conditionMet.Invoke(type, delay);
}
