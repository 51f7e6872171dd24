#pragma once

#include <vector>

#include "economy/quests/top_bar/IQuestManagerTopBarUIView.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

class ButtonBehaviourUI;
class ContinuousFillBarUI;
class QuestEntryTopBarUIView;

/// The quests' bar in the map's screen, where the map's screen view finds it: a slot per tracked quest,
/// the bar of claimed quests, a button and the point quest-point particles fly to.
class QuestManagerTopBarUIView final : public CoroutineRunnerBehaviour, public IQuestManagerTopBarUIView {
public:
    static constexpr float BOUNCE_SECONDS = 0.25f;

    /// Template data; every part is optional.
    struct Parts {
        std::vector<QuestEntryTopBarUIView*> entries;
        ContinuousFillBarUI* progressBar = nullptr;
        ButtonBehaviourUI* interactButton = nullptr;
        Engine::Transform* particlesPivot = nullptr;
        Engine::Transform* progressContainer = nullptr;
        Engine::Color defaultColor{1, 1, 1, 1};
        Engine::Color highlightColor{1, 0.9f, 0.4f, 1};
        float rescaleValue = 1.2f;
    };
    void SetParts(const Parts& parts);

    Engine::Event<>& OnClick() override { return click; }
    const std::vector<IQuestEntryTopBarUIView*>& Entries() const override { return entries; }
    Engine::Transform* ParticlesPivot() const override;
    void SetQuestsProgress(int current, int goal) override;
    void BounceAnimation() override;
    void EnableInteractButton(bool enabled) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Bounce();
    void ResetState();
    void HandleClick() { click.Invoke(); }

    std::vector<IQuestEntryTopBarUIView*> entries;
    Engine::Weak<ContinuousFillBarUI> progressBar;
    Engine::Weak<ButtonBehaviourUI> interactButton;
    Engine::Weak<Engine::Transform> particlesPivot;
    Engine::Weak<Engine::Transform> progressContainer;
    Engine::Color defaultColor;
    Engine::Color highlightColor;
    float rescaleValue = 1.2f;
    UniqueCoroutine bounceRoutine;
    Engine::Event<> click;
};
