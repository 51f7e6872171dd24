#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/SettingsEnums.h"

namespace Engine {
class Transform;
}

/// The screen element over one table: the patience heart, the thinking dots, the order balloon and the
/// service banner.
class ITableUIView : public IDisposable {
public:
    /// Raised when the service banner has played to its end.
    virtual Engine::Event<>& OnServeComplete() = 0;
    /// Whether the heart is shown.
    virtual bool TimerActive() const = 0;
    virtual void SetTimerActive(bool active) = 0;
    /// The parent of the order icons.
    virtual Engine::Transform* OrdersContainer() const = 0;
    /// Whether the heart's increase sweep is running.
    virtual bool IsTimerIncreasing() const = 0;
    /// Shows or hides the whole element.
    virtual void SetActive(bool active) = 0;
    /// Keeps the element over the pivot.
    virtual void SetAnchor(Engine::Transform* pivot) = 0;
    /// Shows or hides the order balloon.
    virtual void SetOrdersBalloonActive(bool active) = 0;
    virtual void SetTimerFill(float ratio) = 0;
    /// Empties the heart.
    virtual void ResetTimerFill() = 0;
    /// The balloon's look while the order waits to be taken.
    virtual void SetCollectOrderBackground() = 0;
    /// The balloon's look while the dishes are awaited.
    virtual void SetWaitingOrderBackground() = 0;
    /// The balloon's look while a fitting dish is selected.
    virtual void SetSelectedOrderBackground() = 0;
    /// Dims the heart and starts the thinking dots.
    virtual void StartBusyAnimation() = 0;
    /// Undims the heart, stops the thinking dots and hides them.
    virtual void StopBusyAnimation() = 0;
    /// Shows the arrow and plays the fitting-dish clip, or records it while the collect clip plays.
    virtual void PlayCompatibleOrderAnimation() = 0;
    /// Hides the arrow and stops the balloon's clip, unless the collect clip plays.
    virtual void StopCompatibleOrderAnimation() = 0;
    virtual void UpdateServiceFeedbackText(const std::string& text, Engine::Color color) = 0;
    virtual void UpdateServiceFeedbackIcon(const std::string& icon) = 0;
    virtual void UpdateServiceFeedbackMultiplierText(const std::string& text) = 0;
    /// Bounces the heart and plays the service banner, then raises OnServeComplete.
    virtual void PlayServeSequenceCompleteAnimation() = 0;
    /// Sweeps the heart up towards the ratio.
    virtual void PlayCooldownIncreaseAnimation(float amount) = 0;
    virtual void EnableArrow(bool enabled) = 0;
    /// Scales the balloon to full size when increasing, else to its small size, unless the collect clip
    /// plays (then only the request is kept).
    virtual void PlayResizeAnimation(bool increasing) = 0;
    /// Plays the collect clip, then the last fitting-dish or resize request made meanwhile.
    virtual void PlayCollectOrderAnimation(bool nullOrder) = 0;
    /// Stops the resize and the balloon's clip and forgets a fitting-dish request.
    virtual void ResetBalloonAnimations() = 0;
    /// The heart's glow takes the colour.
    virtual void SetHeartGlowColor(MatchColor color) = 0;
    /// The glow returns to its first colour and stops.
    virtual void ResetHeartGlowAnimation() = 0;
    /// Stops the heart's sweep and returns its stars clip to the first frame.
    virtual void ResetHeartCoroutine() = 0;
    /// Lets go of the pivot, which destroys the element.
    void Dispose() override = 0;
};
