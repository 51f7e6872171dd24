#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "service/helpers/IPlayerHelperManagerView.h"
#include "service/helpers/TutorialHand.h"

/// The scene component that shows the idle hints with the pointing hand.
class PlayerHelperManagerView final : public Engine::Behaviour, public IPlayerHelperManagerView {
public:
    /// Places the hand one unit above the position, along the world's up axis, and shows it.
    void DisplayHelper(Engine::Vector3 position) override;
    /// Hides the hand.
    void HideHelper() override;

    TutorialHand* Hand() const { return tutorialHand.Get(); }
    void SetHand(TutorialHand* value) { tutorialHand = value; }

private:
    Engine::Weak<TutorialHand> tutorialHand;
};
