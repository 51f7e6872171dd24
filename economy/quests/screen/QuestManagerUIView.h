#pragma once

#include <string>
#include <vector>

#include "economy/quests/screen/IQuestManagerUIView.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "ui/shell/CloseableUI.h"

namespace Engine {
class Animator;
class Image;
class ParticleSystem;
class Transform;
}  // namespace Engine
class CloseButton;
class QuestEntryUIView;
class TextContinuousFillBarUI;

/// The quests screen ("quests_ui"): the entries in their slots, the bar of claimed quests with its count
/// and the close button. The screen hosts the routines of its bar and of the delayed sync.
class QuestManagerUIView final : public CoroutineRunnerOn<CloseableUI>, public IQuestManagerUIView {
public:
    static constexpr const char* UI_ID = "quests_ui";
    static constexpr const char* TEMPLATE_PATH = "QuestManagerUIView";
    static constexpr float BOUNCE_SECONDS = 0.3f;
    static constexpr float BOUNCE_SCALE = 1.4f;
    static constexpr float PROGRESS_SECONDS = 0.25f;

    /// Template data.
    struct Parts {
        std::vector<QuestEntryUIView*> entries;
        /// The slots' positions, top to bottom, one per entry.
        std::vector<Engine::Vector3> containers;
        TextContinuousFillBarUI* progressBar = nullptr;
        Engine::Transform* overallProgressText = nullptr;
        CloseButton* closeButton = nullptr;
        Engine::Animator* animator = nullptr;
        /// One burst per slot; may be empty.
        std::vector<Engine::ParticleSystem*> particleSystems;
        Engine::Color baseColor{1, 1, 1, 1};
        Engine::Color highlightColor{1, 0.9f, 0.4f, 1};
    };
    void SetParts(const Parts& parts);

    std::string UIId() const override { return UI_ID; }
    Engine::Event<>& OnClose() override { return CloseableUI::OnClose(); }
    bool IsOpen() const override { return CloseableUI::IsOpen(); }
    void Close() override { CloseableUI::Close(); }
    const std::vector<IQuestEntryUIView*>& Entries() const override { return entries; }
    const std::vector<Engine::Vector3>& EntriesContainers() const override { return containers; }
    ICoroutineRunner& Runner() override { return *this; }
    void PlayCompleteQuestFeedback(int index) override;
    void SetActive(bool active) override;
    void SetQuestsProgress(int current, int goal, bool interpolate) override;
    void StartBounceRoutine() override;
    void Open(bool animate) override;
    void SetCloseButtonActive(bool active) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine Bounce();

    std::vector<IQuestEntryUIView*> entries;
    std::vector<Engine::Vector3> containers;
    Engine::Weak<TextContinuousFillBarUI> progressBar;
    Engine::Weak<Engine::Transform> overallProgressText;
    Engine::Weak<CloseButton> closeButton;
    Engine::Weak<Engine::Animator> animator;
    std::vector<Engine::Weak<Engine::ParticleSystem>> particleSystems;
    Engine::Color baseColor;
    Engine::Color highlightColor;
    UniqueCoroutine progressRoutine;
};
