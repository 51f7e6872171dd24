/*
 * Answers the queries of ITutorialModel with fixed values or with two public flags, and ignores
 * its commands. Its events can be subscribed to, but nothing in the class raises them.
 */
#pragma once

// A tutorial model whose first step is done and whose gates are set by the test.

#include <string>

#include "world/ITutorialModel.h"

namespace Testing {

class TutorialModelDouble : public ITutorialModel {
public:
    std::string FirstStep() const override { return "BasicStage"; }
    bool HasAnyTutorialStarted() const override { return false; }
    Engine::Event<const TutorialStepSettings&>& OnTutorialStarted() override { return started; }
    Engine::Event<>& OnTutorialEnded() override { return ended; }
    Engine::Event<>& OnTutorialInterrupted() override { return interrupted; }
    void CompleteStep(const std::string&) override {}
    void AbandonStep() override {}
    bool IsFirstStageTutorialCompleted() const override { return true; }
    // True for any name, including one that no settings contain.
    bool IsStepCompleted(const std::string&) const override { return true; }
    // Reports no match and leaves the output argument as the caller passed it.
    bool TryGetSettings(int, TutorialStepType, TutorialStepSettings&) const override { return false; }
    bool ShouldLockUpgradeButtons() const override { return lockUpgrades; }
    bool ShouldHideRestaurantProgression() const override { return hideProgression; }
    void Initialize() override {}
    void Dispose() override {}

    // Both gates start open; a test sets a flag to close one, and the next query sees it.
    bool hideProgression = false;
    bool lockUpgrades = false;

private:
    Engine::Event<const TutorialStepSettings&> started;
    Engine::Event<> ended;
    Engine::Event<> interrupted;
};

}  // namespace Testing
