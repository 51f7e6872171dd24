#pragma once

#include "floor/orders/IOrderModelFactory.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "foundation/providers/IRandomProvider.h"
#include "foundation/routines/ICoroutineRunner.h"

/// Makes dishes of products drawn from the stage's menu.
class OrderModelFactory final : public IOrderModelFactory {
public:
    OrderModelFactory(IOrderProductManagerModel& productManagerModel, ICoroutineRunner& runner,
                      Quorvane::IRandomProvider& randomProvider)
        : productManagerModel(productManagerModel), runner(runner), randomProvider(randomProvider) {}
    /// Draws uniformly among the unlocked products of the first `availableDishes` (all when fewer); a
    /// single candidate is taken without drawing. Without an unlocked one it logs an error and takes the
    /// menu's first dish; an empty menu is an ArgumentOutOfRangeException "Collection needs at least one
    /// entry to call Random()".
    std::unique_ptr<IOrderModel> CreateRandom(int availableDishes) override;

private:
    IOrderProductManagerModel& productManagerModel;
    ICoroutineRunner& runner;
    Quorvane::IRandomProvider& randomProvider;
};
