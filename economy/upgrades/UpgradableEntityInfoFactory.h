#pragma once

#include "economy/upgrades/IUpgradableEntityInfoFactory.h"
#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "floor/tables/CustomerCentralVisualDatabase.h"

/// Makes the upgrade menu's infos over a map's table and dish visual tables and the stoves' table
/// ("Databases/WorkshopVisualDatabase").
class UpgradableEntityInfoFactory final : public IUpgradableEntityInfoFactory {
public:
    /// Both must outlive the factory and its infos; `productDatabase` may be null.
    UpgradableEntityInfoFactory(const CustomerCentralVisualDatabase& tablesDatabase,
                                const IOrderProductVisualDatabase* productDatabase)
        : tablesDatabase(tablesDatabase), productDatabase(productDatabase) {}
    std::unique_ptr<IUpgradableEntityInfo> Create(IUpgradableEntity& entity) override;

private:
    const CustomerCentralVisualDatabase& tablesDatabase;
    const IOrderProductVisualDatabase* productDatabase;
};
