#pragma once

#include "service/waiter/IChainedActionsTagModel.h"

/// One action's mark; it only passes its marking on to whoever shows it.
class ChainedActionsTagModel final : public IChainedActionsTagModel {
public:
    explicit ChainedActionsTagModel(Engine::Vector3 position) : position(position) {}

    Engine::Vector3 Position() const override { return position; }
    Engine::Event<>& OnSetNext() override { return setNext; }
    Engine::Event<>& OnSetEnqueued() override { return setEnqueued; }
    void SetAsEnqueued() override { setEnqueued.Invoke(); }
    void SetAsNext() override { setNext.Invoke(); }

private:
    Engine::Vector3 position;
    Engine::Event<> setNext;
    Engine::Event<> setEnqueued;
};
