#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

/// The pile of coins a served group leaves on its table: it pays out as it is shown, then is collected.
class TableMoneyStack final : public Engine::Behaviour {
public:
    static constexpr const char* EARN_ANIMATION = "coin_earn";
    static constexpr const char* COLLECT_ANIMATION = "coin_collect";

    /// Raised as the stack starts to pay out.
    Engine::Event<>& OnMoneyEarned() { return moneyEarned; }
    /// Shows or hides the coins.
    void SetCoinsActive(bool active);
    /// Starts the stack's routine on itself: at once the coins show, OnMoneyEarned is raised, the
    /// sparkles play and "coin_earn" plays to its end; then the collect effect and "coin_collect" play,
    /// and when that clip ends the coins are hidden.
    void Play();

    struct References {
        Engine::Animation* moneyAnimation = nullptr;
        Engine::GameObject* coins = nullptr;
        Engine::ParticleSystem* sparkles = nullptr;
        Engine::ParticleSystem* collect = nullptr;
    };
    void SetReferences(const References& refs);
    Engine::Animation* MoneyAnimation() const { return moneyAnimation.Get(); }
    Engine::GameObject* Coins() const { return coins.Get(); }

private:
    Engine::Routine PlayRoutine();

    Engine::Event<> moneyEarned;
    Engine::Weak<Engine::Animation> moneyAnimation;
    Engine::Weak<Engine::GameObject> coins;
    Engine::Weak<Engine::ParticleSystem> sparkles;
    Engine::Weak<Engine::ParticleSystem> collect;
};
