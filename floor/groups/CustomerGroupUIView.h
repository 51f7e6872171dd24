/*
 * Declares the scene component for a waiting group's heart, which forwards to an anchor and a
 * cooldown display. SetParts has to come first, since calls made without the parts have no effect.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/groups/ICustomerGroupUIView.h"
#include "ui/controls/WorldSpaceAnchor.h"

/// The heart over a waiting group (the template "CustomerGroupUIView").
class CustomerGroupUIView final : public Engine::Behaviour, public ICustomerGroupUIView {
public:
    static constexpr const char* TEMPLATE_NAME = "CustomerGroupUIView";

    void SetParts(WorldSpaceAnchor* anchorPart, HeartCooldownUI* heart) {
        anchor = anchorPart;
        cooldownFill = heart;
    }
    HeartCooldownUI* CooldownFill() const { return cooldownFill.Get(); }
    WorldSpaceAnchor* Anchor() const { return anchor.Get(); }

    void SetAnchor(Engine::Transform* pivot) override;
    void SetFill(float ratio) override;
    void SetTimerActive(bool active) override;
    void Dispose() override;

private:
    // Weak handles, because the parts belong to the scene and can be destroyed before this view.
    Engine::Weak<WorldSpaceAnchor> anchor;
    Engine::Weak<HeartCooldownUI> cooldownFill;
};
