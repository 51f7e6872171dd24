#pragma once

#include <functional>

class FadeToBlackSceneTransition;
class FullscreenRaycastBlocker;
class ICompanionModel;
class IAnalyticsManager;
class IMapModel;
class IMapUIView;
class ISagaMapManager;
class IStageManagerModel;
class ITutorialModel;
class IGeneralBalanceSettings;

/// What the scripted tutorials reach of the game session; each is read when it is used, and a
/// missing one leaves the tutorial that needs it idle.
struct TutorialServices {
    IAnalyticsManager* analytics = nullptr;
    IStageManagerModel* stageManager = nullptr;
    ITutorialModel* tutorialModel = nullptr;
    ISagaMapManager* sagaMapManager = nullptr;
    FadeToBlackSceneTransition* screenFader = nullptr;
    /// The narrator the tutorials speak through.
    ICompanionModel* companion = nullptr;
    /// The persistent UI's full-screen blocker of touches.
    std::function<FullscreenRaycastBlocker*()> raycastBlocker;
    /// The active map's gameplay model.
    std::function<IMapModel*()> mapModel;
    /// The active map's screen view (its tables' screen parts and its result popup).
    std::function<IMapUIView*()> mapUIView;
    /// The balance's general settings of the session.
    std::function<const IGeneralBalanceSettings*()> generalSettings;
};
