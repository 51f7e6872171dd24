#pragma once

// Stand-ins for the saga map, the tutorials and the narrator.
// Each keeps only what the session and the map context call, and records its making and disposal in
// the start-up journal.

#include <memory>

#include "app/standins/EconomyStandIns.h"
#include "app/standins/ScreenTapper.h"
#include "app/standins/ShellStandIns.h"
#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/camera/ICameraManager.h"
#include "common/journal/StartupJournal.h"
#include "common/shell/FadeToBlackSceneTransition.h"
#include "common/stage/IStageManagerModel.h"
#include "common/time/IDateTimeProvider.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "monetization/IShopModel.h"
#include "persistence/records/RestaurantManagerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/stages/IStageManagerSettings.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeBundleSettings.h"
#include "service/StageResultPopup.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/ITutorialModel.h"

class ICoroutineRunner;
class IMapManager;
class PersistentUIView;
class StageManagerUIController;
namespace Engine {
class Camera;
}

namespace StandIns {

/// The player as the in-process tests want one, until the tests tap for themselves: while playing is
/// switched on, it taps the frontier stage's node once the saga map has opened and its post-stage
/// sequence has ended and given the input back, the pre-stage popup's play
/// button when the popup opens and the results' next button once the result bar has filled, unless a
/// test holds them. The two buttons are tapped on screen, as a finger would, so a screen covering them
/// keeps the tap from them. Switched off (the game's own runs), it does nothing: the map waits for the
/// player.
class StagePlayer final {
public:
    /// The persistent UI, when given, holds the saga map's gift, which the player refuses.
    StagePlayer(IStageManagerModel& stageManager, ISagaMapManager& sagaMap, PersistentUIView* persistentUI);
    ~StagePlayer();
    StagePlayer(const StagePlayer&) = delete;
    StagePlayer& operator=(const StagePlayer&) = delete;
    /// Takes the routine host of its next-frame taps.
    void Initialize(ICoroutineRunner& runner);
    void Dispose();
    /// Rebinds to the active map's result popup.
    void UpdateActiveMap(IMapManager& mapManager);

    /// Whether the player plays at all (set before the session starts).
    static void SetPlaying(bool value) { playing = value; }
    static bool Playing() { return playing; }
    /// While set, the popup's play button is not tapped, the popup the map's opening brought up is closed
    /// again and the saga map's gift is left open (set before the session starts).
    static void SetHoldAtPopup(bool hold) { holdAtPopup = hold; }
    static bool HoldAtPopup() { return holdAtPopup; }
    /// While set, the results stay up until LeaveResults.
    void SetHoldAtResults(bool hold) { holdAtResults = hold; }
    /// The stage screens' controller of the saga map; null before its scene has loaded.
    StageManagerUIController* StageUI() const;
    /// The active map's result popup, or null.
    StageResultPopup* ResultPopup() const;
    /// The result popup is shown.
    bool AtResults() const;
    /// The result popup's bar has filled and its buttons show.
    bool ResultsReady() const;
    /// Taps the results' next button on screen (in the coming frames); nothing before the results are
    /// ready.
    void LeaveResults();
    /// Taps the node of the frontier stage.
    void TapFrontierNode();

private:
    void HandleSagaMapOpened();
    void HandleAnimationsFinished();
    /// A sequence of the map holds the touches.
    bool SequenceHoldsInput() const;
    void HandleOpen(bool animate);
    void HandleGoalFillEnded();
    Engine::Routine TapNodeNextFrame();
    /// The continue offer shows on the results.
    bool ContinueOffered() const;
    /// Taps the cancel button of the saga map's gift when its popup is open.
    void CancelGift();
    /// Closes the open screens with the back operation, the top one first.
    void CloseOpenScreens();
    /// Seconds the player reads the continue offer on the results before tapping next.
    static constexpr float OFFER_READING_TIME = 1.0f;
    Engine::Routine LeaveResultsNextFrame();
    void UnbindResults();

    static inline bool playing = false;
    static inline bool holdAtPopup = false;
    IStageManagerModel& stageManager;
    ISagaMapManager& sagaMap;
    PersistentUIView* persistentUI;
    UniqueCoroutine selection;
    UniqueCoroutine leaving;
    ScreenTapper taps;
    Engine::Weak<StageResultPopup> resultPopup;
    bool holdAtResults = false;
    /// The map has opened and the player chooses a stage when its sequence ends.
    bool choosing = false;
    bool disposed = false;
};

}  // namespace StandIns
