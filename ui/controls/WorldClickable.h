#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"
#include "ui/controls/IWorldClickable.h"

/// A world object tapped through the colliders of its object and children: a tap counts only when
/// the pointer went down on it and did not drag.
class WorldClickable : public Engine::Behaviour,
                       public IWorldClickable,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerClickHandler,
                       public Engine::IDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;

    Engine::Event<>& OnClick() override { return click; }
    bool Interactable() const override { return interactable; }
    /// Stores the flag and switches every collected collider on or off with it.
    void SetInteractable(bool value) override;
    void Click() override;
    /// Collects the colliders of the object and its active children and switches each on exactly
    /// when interactable.
    void RefreshColliders();
    /// Runs the hook and raises OnClick without any check.
    void HandleClick(Engine::PointerEventData& eventData);

protected:
    void Awake() override;
    /// Runs for every accepted tap, before OnClick; nothing here.
    virtual void OnPointerClickHook(Engine::PointerEventData& /*eventData*/) {}

private:
    Engine::Event<> click;
    std::vector<Engine::Weak<Engine::Collider>> colliders;
    bool clickValid = false;
    bool interactable = true;
};
