#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "persistence/remote_config/records/TutorialSettings.h"
#include "world/tutorials/TutorialServices.h"

class TutorialSequence;

/// The scene object of the template "TutorialView": it holds one scripted sequence per step and relays
/// their narrator lines and completions to the tutorial controller.
class TutorialView final : public Engine::Behaviour {
public:
    /// Registers the template "TutorialView": one child per scripted sequence, each with its hand.
    static void RegisterTemplate();

    /// Lists every sequence among the children, inactive ones included, in hierarchy order.
    void CollectSequences();
    /// Hands the view to each of its sequences.
    void Initialize();
    /// The first sequence playing that step.
    bool TryGetTutorialSequence(TutorialStepId id, TutorialSequence*& sequence) const;
    void RaiseSequenceCompleted(TutorialSequence& sequence) { completeSequence.Invoke(sequence); }
    void ShowCompanion(const std::string& speechTerm, std::function<void()> callback) {
        showCompanion.Invoke(speechTerm, callback);
    }
    void HideCompanion() { hideCompanion.Invoke(); }

    Engine::Event<TutorialSequence&>& OnCompleteSequence() { return completeSequence; }
    Engine::Event<const std::string&, const std::function<void()>&>& OnShowCompanion() {
        return showCompanion;
    }
    Engine::Event<>& OnHideCompanion() { return hideCompanion; }

    const std::vector<TutorialSequence*>& Sequences() const { return sequences; }
    /// What the sequences reach of the session; set by the session before Initialize.
    const TutorialServices* Services() const { return &services; }
    void SetServices(TutorialServices value) { services = std::move(value); }

protected:
    void Awake() override { CollectSequences(); }

private:
    std::vector<TutorialSequence*> sequences;
    TutorialServices services;
    Engine::Event<TutorialSequence&> completeSequence;
    Engine::Event<const std::string&, const std::function<void()>&> showCompanion;
    Engine::Event<> hideCompanion;
};
