#pragma once

#include <memory>

#include "app/standins/FloorStandIns.h"
#include "engine/ui/Canvas.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}

/// The screen-space interface of a map: its canvas, containers and screen elements. The element
/// getters are null only while the view lacks the element.
class IMapUIView {
public:
    using LazyUpgradeView = Quorvane::Lazy::ILazy<StandIns::IUpgradeManagerUIView>;
    using LazyQuestsView = Quorvane::Lazy::ILazy<StandIns::IQuestManagerUIView>;

    virtual ~IMapUIView() = default;
    /// The view's own canvas.
    virtual Engine::Canvas* Canvas() const = 0;
    virtual Engine::Transform* WorldContentContainer() const = 0;
    virtual Engine::Transform* ScreenContentContainer() const = 0;
    virtual Engine::Transform* FullscreenContentContainer() const = 0;
    virtual StandIns::CustomerCentralUIView* CustomerCentral() const = 0;
    virtual StandIns::CustomerManagerUIView* CustomerManager() const = 0;
    virtual StandIns::OrderManagerUIView* OrderManager() const = 0;
    /// The upgrade menu's screen, made on first use; null until the map's screen controller sets it.
    virtual std::shared_ptr<LazyUpgradeView> UpgradeManagerUIView() const = 0;
    virtual void SetUpgradeManagerUIView(std::shared_ptr<LazyUpgradeView> value) = 0;
    /// The quests' screen; never set, since maps carry no quests.
    virtual std::shared_ptr<LazyQuestsView> QuestsManagerUIView() const = 0;
    virtual void SetQuestsManagerUIView(std::shared_ptr<LazyQuestsView> value) = 0;
    virtual StandIns::StageProgressUIView* StageProgress() const = 0;
    virtual StandIns::QuestManagerTopBarUIView* QuestsTopBar() const = 0;
    virtual StandIns::StageObjectiveUIView* StageObjectiveUI() const = 0;
    virtual StandIns::StageResultPopup* StageResultPopup() const = 0;
    virtual StandIns::StageTimesUpPopup* StageTimesUpPopup() const = 0;
    virtual StandIns::ComboScreenUIView* ComboScreen() const = 0;
    virtual StandIns::ComboScoreUIView* ComboUIView() const = 0;
    /// Switches the canvas component off; the view's objects stay active.
    virtual void DisableCanvas() = 0;
    /// Switches the canvas component on again.
    virtual void EnableCanvas() = 0;
};
