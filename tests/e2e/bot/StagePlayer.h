#pragma once

#include "app/session/ISessionAttachment.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "service/screens/StageResultPopup.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "world/saga_map/ISagaMapManager.h"

class ICoroutineRunner;
class IMapManager;
class PersistentUIView;
class StageManagerUIController;
class UIManager;

/// The player as the in-process tests want one, until the tests tap for themselves: while playing is
/// switched on, it taps the frontier stage's node once the saga map has opened and its post-stage
/// sequence has ended and given the input back, the pre-stage popup's play
/// button when the popup opens and the results' next button once the result bar has filled, unless a
/// test holds them. The two buttons are tapped on screen, as a finger would, so a screen covering them
/// keeps the tap from them. Switched off, it does nothing: the map waits for the test. The game composes
/// no player; a test attaches one to the sessions it starts (AttachToSessions).
class StagePlayer final : public ISessionAttachment {
public:
    /// The persistent UI, when given, holds the saga map's gift, which the player refuses; the UI manager,
    /// when given, closes the screens left open on the saga map.
    explicit StagePlayer(const Parts& parts);
    ~StagePlayer() override;
    StagePlayer(const StagePlayer&) = delete;
    StagePlayer& operator=(const StagePlayer&) = delete;
    /// Takes the routine host of its next-frame taps.
    void Initialize(ICoroutineRunner& runner) override;
    void Dispose() override;
    /// Rebinds to the active map's result popup.
    void UpdateActiveMap(IMapManager& mapManager) override;

    /// Gives each session initialized from now on a player, until DetachFromSessions.
    static void AttachToSessions();
    static void DetachFromSessions();
    /// The player of the newest session that has one and is not destroyed yet, or null.
    static StagePlayer* Current() { return current; }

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
    static inline StagePlayer* current = nullptr;
    IStageManagerModel& stageManager;
    ISagaMapManager& sagaMap;
    PersistentUIView* persistentUI;
    UIManager* uiManager;
    UniqueCoroutine selection;
    UniqueCoroutine leaving;
    ScreenTapper taps;
    Engine::Weak<StageResultPopup> resultPopup;
    bool holdAtResults = false;
    /// The map has opened and the player chooses a stage when its sequence ends.
    bool choosing = false;
    bool disposed = false;
};
