#pragma once

#include "app/map/IMapUIView.h"
#include "engine/camera/Camera.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

/// The screen-space interface of a map, made from the template "MapUIView".
class MapUIView final : public Engine::Behaviour, public IMapUIView {
public:
    /// The view's containers and elements, set by the template.
    struct References {
        StandIns::QuestManagerTopBarUIView* questsTopBar = nullptr;
        Engine::Transform* worldContentContainer = nullptr;
        Engine::Transform* screenContentContainer = nullptr;
        Engine::Transform* fullscreenContentContainer = nullptr;
        StandIns::CustomerCentralUIView* customerCentral = nullptr;
        StandIns::CustomerManagerUIView* customerManager = nullptr;
        StandIns::OrderManagerUIView* orderManager = nullptr;
        StandIns::StageProgressUIView* stageProgress = nullptr;
        StandIns::StageObjectiveUIView* stageObjective = nullptr;
        StandIns::StageResultPopup* stageResultPopup = nullptr;
        StandIns::StageTimesUpPopup* stageTimesUpPopup = nullptr;
        StandIns::ComboScreenUIView* comboScreen = nullptr;
        StandIns::ComboScoreUIView* comboScore = nullptr;
    };

    /// Template data.
    void SetReferences(const References& references);

    /// The canvas draws at the camera, one unit beyond its near clip plane.
    void SetCamera(Engine::Camera* camera);

    Engine::Canvas* Canvas() const override;
    Engine::Transform* WorldContentContainer() const override { return worldContentContainer.Get(); }
    Engine::Transform* ScreenContentContainer() const override { return screenContentContainer.Get(); }
    Engine::Transform* FullscreenContentContainer() const override {
        return fullscreenContentContainer.Get();
    }
    StandIns::CustomerCentralUIView* CustomerCentral() const override { return customerCentral.Get(); }
    StandIns::CustomerManagerUIView* CustomerManager() const override { return customerManager.Get(); }
    StandIns::OrderManagerUIView* OrderManager() const override { return orderManager.Get(); }
    std::shared_ptr<LazyUpgradeView> UpgradeManagerUIView() const override { return upgradeManagerUIView; }
    void SetUpgradeManagerUIView(std::shared_ptr<LazyUpgradeView> value) override {
        upgradeManagerUIView = std::move(value);
    }
    std::shared_ptr<LazyQuestsView> QuestsManagerUIView() const override { return questsManagerUIView; }
    void SetQuestsManagerUIView(std::shared_ptr<LazyQuestsView> value) override {
        questsManagerUIView = std::move(value);
    }
    StandIns::StageProgressUIView* StageProgress() const override { return stageProgress.Get(); }
    StandIns::QuestManagerTopBarUIView* QuestsTopBar() const override { return questsTopBar.Get(); }
    StandIns::StageObjectiveUIView* StageObjectiveUI() const override { return stageObjective.Get(); }
    StandIns::StageResultPopup* StageResultPopup() const override { return stageResultPopup.Get(); }
    StandIns::StageTimesUpPopup* StageTimesUpPopup() const override { return stageTimesUpPopup.Get(); }
    StandIns::ComboScreenUIView* ComboScreen() const override { return comboScreen.Get(); }
    StandIns::ComboScoreUIView* ComboUIView() const override { return comboScore.Get(); }
    void DisableCanvas() override;
    void EnableCanvas() override;

protected:
    void Awake() override;

private:
    mutable Engine::Weak<Engine::Canvas> canvas;
    Engine::Weak<StandIns::QuestManagerTopBarUIView> questsTopBar;
    Engine::Weak<Engine::Transform> worldContentContainer;
    Engine::Weak<Engine::Transform> screenContentContainer;
    Engine::Weak<Engine::Transform> fullscreenContentContainer;
    Engine::Weak<StandIns::CustomerCentralUIView> customerCentral;
    Engine::Weak<StandIns::CustomerManagerUIView> customerManager;
    Engine::Weak<StandIns::OrderManagerUIView> orderManager;
    Engine::Weak<StandIns::StageProgressUIView> stageProgress;
    Engine::Weak<StandIns::StageObjectiveUIView> stageObjective;
    Engine::Weak<StandIns::StageResultPopup> stageResultPopup;
    Engine::Weak<StandIns::StageTimesUpPopup> stageTimesUpPopup;
    Engine::Weak<StandIns::ComboScreenUIView> comboScreen;
    Engine::Weak<StandIns::ComboScoreUIView> comboScore;
    std::shared_ptr<LazyUpgradeView> upgradeManagerUIView;
    std::shared_ptr<LazyQuestsView> questsManagerUIView;
};
