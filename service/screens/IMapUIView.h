#pragma once

#include <memory>

#include "economy/quests/screen/IQuestManagerUIView.h"
#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
#include "engine/ui/Canvas.h"
#include "floor/central/CustomerCentralUIView.h"
#include "floor/order_views/OrderManagerUIView.h"
#include "floor/waiting_line/CustomerManagerUIView.h"
#include "foundation/lazy/ILazy.h"
#include "service/combo/ComboScoreUIView.h"
#include "service/combo/ComboScreenUIView.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/hud/StageProgressUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageTimesUpPopup.h"

namespace Engine {
class Transform;
}

/// The screen-space interface of a map: its canvas, containers and screen elements. The element
/// getters are null only while the view lacks the element.
class IMapUIView {
public:
    using LazyUpgradeView = Quorvane::Lazy::ILazy<::IUpgradeManagerUIView>;
    using LazyQuestsView = Quorvane::Lazy::ILazy<::IQuestManagerUIView>;

    virtual ~IMapUIView() = default;
    /// The view's own canvas.
    virtual Engine::Canvas* Canvas() const = 0;
    virtual Engine::Transform* WorldContentContainer() const = 0;
    virtual Engine::Transform* ScreenContentContainer() const = 0;
    virtual Engine::Transform* FullscreenContentContainer() const = 0;
    virtual ::CustomerCentralUIView* CustomerCentral() const = 0;
    virtual ::CustomerManagerUIView* CustomerManager() const = 0;
    virtual ::OrderManagerUIView* OrderManager() const = 0;
    /// The upgrade menu's screen, made on first use; null until the map's screen controller sets it.
    virtual std::shared_ptr<LazyUpgradeView> UpgradeManagerUIView() const = 0;
    virtual void SetUpgradeManagerUIView(std::shared_ptr<LazyUpgradeView> value) = 0;
    /// The quests' screen; never set, since maps carry no quests.
    virtual std::shared_ptr<LazyQuestsView> QuestsManagerUIView() const = 0;
    virtual void SetQuestsManagerUIView(std::shared_ptr<LazyQuestsView> value) = 0;
    virtual ::StageProgressUIView* StageProgress() const = 0;
    virtual ::QuestManagerTopBarUIView* QuestsTopBar() const = 0;
    virtual ::StageObjectiveUIView* StageObjectiveUI() const = 0;
    virtual ::StageResultPopup* StageResultPopup() const = 0;
    virtual ::StageTimesUpPopup* StageTimesUpPopup() const = 0;
    virtual ::ComboScreenUIView* ComboScreen() const = 0;
    virtual ::ComboScoreUIView* ComboUIView() const = 0;
    /// Switches the canvas component off; the view's objects stay active.
    virtual void DisableCanvas() = 0;
    /// Switches the canvas component on again.
    virtual void EnableCanvas() = 0;
};
