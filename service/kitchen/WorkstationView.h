#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "service/kitchen/IWorkstationView.h"

/// One stove in the kitchen, made from its template under the cook's place.
class WorkstationView final : public Engine::Behaviour, public IWorkstationView {
public:
    static constexpr const char* TEMPLATE_NAME = "WorkstationView";

    /// What the template gives the view.
    struct Parts {
        Engine::Animation* fireAnimation = nullptr;
        Engine::ParticleSystem* comboFirePS = nullptr;
        Engine::ParticleSystem* foodCompletePS = nullptr;
        Engine::Transform* foodPivot = nullptr;
        /// The look at each level; entry 0 is the stove of a cook not hired yet.
        std::vector<Engine::GameObject*> stoves;
    };
    void SetParts(const Parts& parts);

    Engine::Vector3 Position() const override;
    Engine::Quaternion Rotation() const override;
    Engine::Vector3 FoodPosition() const override;
    void PlayCookingComplete() override;
    void PlayFireAnimation() override;
    void SetBoosting(bool boosting) override;
    void StopFireAnimation() override;
    void UpdateLevel(int level) override;

    /// Whether the ordinary fire burns.
    bool FireShown() const;
    /// Whether the rush fire burns.
    bool ComboFireShown() const;
    /// Whether the finished-dish burst plays.
    bool CookingCompleteShown() const;
    /// The level whose look is shown; -1 while none is.
    int ShownLevel() const;
    bool Boosting() const { return boosting; }
    bool Cooking() const { return cooking; }

private:
    void StopFire();
    void StopComboFire();

    Engine::Weak<Engine::Animation> fireAnimation;
    Engine::Weak<Engine::ParticleSystem> comboFirePS;
    Engine::Weak<Engine::ParticleSystem> foodCompletePS;
    Engine::Weak<Engine::Transform> foodPivot;
    std::vector<Engine::Weak<Engine::GameObject>> stoves;
    bool boosting = false;
    bool cooking = false;
};
