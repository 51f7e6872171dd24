#pragma once

#include "world/tutorials/BaseSagaMapTutorialSequence.h"

class FullscreenRaycastBlocker;
class ICompanionModel;

/// On the map opening after its stage: the narrator holds the post-stage animations back until the
/// first tap, lets them play (the restaurant's level-up among them) and explains the result. The step
/// is recorded at the first tap; the map stays still until the second.
class RestaurantLevelSagaMapTutorial final : public BaseSagaMapTutorialSequence {
public:
    /// Seconds a second line that takes no tap stays up after it has typed, before the map is handed back.
    static constexpr float UNTAPPED_LINE_READING_TIME = 2.0f;

    RestaurantLevelSagaMapTutorial();
    void StartTutorial() override;
    void ExitTutorial() override;

protected:
    void SendStartTutorialAnalytics() override;
    void SendCompletionTutorialAnalytics() override;

private:
    FullscreenRaycastBlocker* RaycastBlocker() const;
    ICompanionModel* Companion() const;
    void OnTouchScreen();
    void HandleAnimationsFinished();
    void HandleBlockInputChanged(bool blocked);
    void HandleTypingProgress(int visibleCharacters);
    /// Hands the screen to the narrator's own block, once.
    void ReleaseRaycastBlocker();

    bool running = false;
    /// The post-stage animations are held back by this tutorial.
    bool paused = false;
    bool blocking = false;
    /// The second line waits for a tap, which ends the tutorial.
    bool secondLineTakesTap = true;
};
