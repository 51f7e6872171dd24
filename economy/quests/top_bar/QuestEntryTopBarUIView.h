/*
 * Declares the scene-side slot that a slot controller drives through the interface, with its parts
 * injected by SetParts.
 */
#pragma once

#include <string>

#include "economy/quests/top_bar/IQuestEntryTopBarUIView.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
}
class ContinuousFillBarUI;

/// A slot of the quest widget.
class QuestEntryTopBarUIView final : public Engine::Behaviour, public IQuestEntryTopBarUIView {
public:
    /// Template data.
    void SetParts(Engine::Image* icon, ContinuousFillBarUI* fillBar, Engine::Color onProgress,
                  Engine::Color onCompleted);

    void SetActive(bool active) override;
    void SetCompleted(bool completed) override;
    void SetFill(float current, float goal) override;
    void SetIcon(const std::string& sprite) override;

private:
    // Not owned: the setters check Get for null before each use.
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<ContinuousFillBarUI> fillBar;
    // Both colours come from SetParts, which must run before SetCompleted picks one.
    Engine::Color onProgressColor;
    Engine::Color onCompletedColor;
};
