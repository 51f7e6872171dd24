#include "floor/tables/TableMoneyStack.h"

#include "foundation/extensions/AnimationExtensions.h"

void TableMoneyStack::SetReferences(const References& refs) {
    moneyAnimation = refs.moneyAnimation;
    coins = refs.coins;
    sparkles = refs.sparkles;
    collect = refs.collect;
}

void TableMoneyStack::SetCoinsActive(bool active) {
    if (Engine::GameObject* pile = coins.Get())
        pile->SetActive(active);
}

void TableMoneyStack::Play() {
    StartCoroutine(PlayRoutine());
}

Engine::Routine TableMoneyStack::PlayRoutine() {
    SetCoinsActive(true);
    moneyEarned.Invoke();
    if (Engine::ParticleSystem* effect = sparkles.Get())
        effect->Play();
    if (moneyAnimation.Get() != nullptr)
        co_yield AnimationExtensions::PlayAndWait(moneyAnimation.Get(), EARN_ANIMATION);
    if (Engine::ParticleSystem* effect = collect.Get())
        effect->Play();
    if (moneyAnimation.Get() != nullptr)
        co_yield AnimationExtensions::PlayAndWait(moneyAnimation.Get(), COLLECT_ANIMATION);
    // The collected coins are gone from the table: a stack left showing would lie on it into the next
    // stage, where nobody has paid.
    SetCoinsActive(false);
}
