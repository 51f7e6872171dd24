#pragma once

#include "service/kitchen/ITrashModel.h"

/// The trash bin's model; keeps its flag and position across stages.
class TrashModel final : public ITrashModel {
public:
    Engine::Event<Engine::Vector3>& OnInteract() override { return interact; }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }
    Engine::Vector3 Position() const override { return position; }
    void Interact(Engine::Vector3 waiterPosition) override {
        if (interactable)
            interact.Invoke(waiterPosition);
    }
    void SetupPosition(Engine::Vector3 value) override { position = value; }
    Engine::Vector3 GetTagPosition() const override { return position + Engine::Vector3{0, TAG_HEIGHT, 0}; }

    /// How far above the bin a queued action's tag hangs.
    static constexpr float TAG_HEIGHT = 4.5f;

private:
    Engine::Event<Engine::Vector3> interact;
    bool interactable = true;
    Engine::Vector3 position;
};
