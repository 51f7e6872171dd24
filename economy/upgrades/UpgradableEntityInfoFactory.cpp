/*
 * Each call makes a separate info that the caller owns; the workshop table is looked up during the
 * call, not when the factory is made.
 */
#include "economy/upgrades/UpgradableEntityInfoFactory.h"

#include "economy/upgrades/UpgradableEntityInfo.h"
#include "economy/upgrades/WorkshopVisualDatabase.h"

std::unique_ptr<IUpgradableEntityInfo> UpgradableEntityInfoFactory::Create(IUpgradableEntity& entity) {
    return std::make_unique<UpgradableEntityInfo>(entity, &tablesDatabase, WorkshopVisualDatabase::Instance(),
                                                  productDatabase);
}
