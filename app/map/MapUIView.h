/*
 * Holds the screen elements of a map and hands them out through IMapUIView, so that callers depend
 * on the interface and not on the template's layout. SetReferences fills the element references,
 * and until it runs their getters return null. The canvas is found on the view's own object
 * instead, and the two lazily made menus are handed in later through setters. The view makes none
 * of these elements itself; it only passes on what it was given.
 */
#pragma once

#include "economy/quests/top_bar/QuestManagerTopBarUIView.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/central/CustomerCentralUIView.h"
#include "floor/order_views/OrderManagerUIView.h"
#include "floor/waiting_line/CustomerManagerUIView.h"
#include "service/combo/ComboScoreUIView.h"
#include "service/combo/ComboScreenUIView.h"
#include "service/hud/StageObjectiveUIView.h"
#include "service/hud/StageProgressUIView.h"
#include "service/screens/IMapUIView.h"
#include "service/screens/StageResultPopup.h"
#include "service/screens/StageTimesUpPopup.h"

/// The screen-space interface of a map, made from the template "MapUIView".
class MapUIView final : public Engine::Behaviour, public IMapUIView {
public:
    /// The view's containers and elements, set by the template.
    struct References {
        ::QuestManagerTopBarUIView* questsTopBar = nullptr;
        Engine::Transform* worldContentContainer = nullptr;
        Engine::Transform* screenContentContainer = nullptr;
        Engine::Transform* fullscreenContentContainer = nullptr;
        ::CustomerCentralUIView* customerCentral = nullptr;
        ::CustomerManagerUIView* customerManager = nullptr;
        ::OrderManagerUIView* orderManager = nullptr;
        ::StageProgressUIView* stageProgress = nullptr;
        ::StageObjectiveUIView* stageObjective = nullptr;
        ::StageResultPopup* stageResultPopup = nullptr;
        ::StageTimesUpPopup* stageTimesUpPopup = nullptr;
        ::ComboScreenUIView* comboScreen = nullptr;
        ::ComboScoreUIView* comboScore = nullptr;
    };

    /// Template data.
    void SetReferences(const References& references);

    /// The canvas draws at the camera, one unit beyond its near clip plane.
    void SetCamera(Engine::Camera* camera);

    // Looks the canvas up again when the cached reference is empty, and returns null if the object
    // carries none.
    Engine::Canvas* Canvas() const override;
    // Like the other element getters, this reads a weak reference at the time of the call, so the
    // result can be null and is better fetched again than kept for long.
    Engine::Transform* WorldContentContainer() const override { return worldContentContainer.Get(); }
    Engine::Transform* ScreenContentContainer() const override { return screenContentContainer.Get(); }
    Engine::Transform* FullscreenContentContainer() const override {
        return fullscreenContentContainer.Get();
    }
    ::CustomerCentralUIView* CustomerCentral() const override { return customerCentral.Get(); }
    ::CustomerManagerUIView* CustomerManager() const override { return customerManager.Get(); }
    ::OrderManagerUIView* OrderManager() const override { return orderManager.Get(); }
    // Returns a shared handle, so a caller's copy keeps the lazy holder alive even after the
    // setter replaces it here. It is null until the setter has run.
    std::shared_ptr<LazyUpgradeView> UpgradeManagerUIView() const override { return upgradeManagerUIView; }
    void SetUpgradeManagerUIView(std::shared_ptr<LazyUpgradeView> value) override {
        upgradeManagerUIView = std::move(value);
    }
    std::shared_ptr<LazyQuestsView> QuestsManagerUIView() const override { return questsManagerUIView; }
    void SetQuestsManagerUIView(std::shared_ptr<LazyQuestsView> value) override {
        questsManagerUIView = std::move(value);
    }
    ::StageProgressUIView* StageProgress() const override { return stageProgress.Get(); }
    ::QuestManagerTopBarUIView* QuestsTopBar() const override { return questsTopBar.Get(); }
    ::StageObjectiveUIView* StageObjectiveUI() const override { return stageObjective.Get(); }
    ::StageResultPopup* StageResultPopup() const override { return stageResultPopup.Get(); }
    ::StageTimesUpPopup* StageTimesUpPopup() const override { return stageTimesUpPopup.Get(); }
    ::ComboScreenUIView* ComboScreen() const override { return comboScreen.Get(); }
    ::ComboScoreUIView* ComboUIView() const override { return comboScore.Get(); }
    // Switches off the canvas component only; the view's object and its references stay as they
    // are, so EnableCanvas is enough to bring the screen back.
    void DisableCanvas() override;
    void EnableCanvas() override;

protected:
    void Awake() override;

private:
    // Mutable because the const getter Canvas() fills it on demand.
    mutable Engine::Weak<Engine::Canvas> canvas;
    // The elements belong to the scene, not to this view, so they are held weakly and do not
    // outlive their objects because of it.
    Engine::Weak<::QuestManagerTopBarUIView> questsTopBar;
    Engine::Weak<Engine::Transform> worldContentContainer;
    Engine::Weak<Engine::Transform> screenContentContainer;
    Engine::Weak<Engine::Transform> fullscreenContentContainer;
    Engine::Weak<::CustomerCentralUIView> customerCentral;
    Engine::Weak<::CustomerManagerUIView> customerManager;
    Engine::Weak<::OrderManagerUIView> orderManager;
    Engine::Weak<::StageProgressUIView> stageProgress;
    Engine::Weak<::StageObjectiveUIView> stageObjective;
    // The leading :: is needed here and on the next line: the getters of the same name hide the
    // popup types inside this class.
    Engine::Weak<::StageResultPopup> stageResultPopup;
    Engine::Weak<::StageTimesUpPopup> stageTimesUpPopup;
    Engine::Weak<::ComboScreenUIView> comboScreen;
    Engine::Weak<::ComboScoreUIView> comboScore;
    // Neither lazy view is part of References, so calling SetReferences again leaves both
    // untouched.
    std::shared_ptr<LazyUpgradeView> upgradeManagerUIView;
    std::shared_ptr<LazyQuestsView> questsManagerUIView;
};
