/*
 * Keeps two lists of borrowed pointers that stay empty until Initialize copies them from the
 * upgradable-entity manager. The accessors return the lists themselves, so a reference taken
 * before Initialize shows the entries afterwards.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "floor/orders/IOrderProductManagerModel.h"

/// Lists the map's dish types and counter products; the upgradable-entity manager owns them.
class OrderProductManagerModel final : public IOrderProductManagerModel {
public:
    explicit OrderProductManagerModel(IUpgradableEntityManagerModel& entityManager)
        : entityManager(entityManager) {}
    const std::vector<IOrderProductModel*>& Products() const override { return products; }
    const std::vector<IOrderProductModel*>& Appliances() const override { return appliances; }
    void Initialize(MapId mapId) override;

private:
    std::vector<IOrderProductModel*> products;
    std::vector<IOrderProductModel*> appliances;
    IUpgradableEntityManagerModel& entityManager;
};

// The model comes back with empty lists; the caller still has to run Initialize with a map.
struct OrderProductManagerModelFactory {
    static std::unique_ptr<IOrderProductManagerModel> Create(IUpgradableEntityManagerModel& entityManager) {
        return std::make_unique<OrderProductManagerModel>(entityManager);
    }
};
