/*
 * Holds the sprite names of the quest icons as one JSON record, reached through the
 * ResourcesDatabase base. The getters return references into the object, not copies, so a kept
 * reference is valid only while the database lives.
 */
#pragma once

#include <string>

#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/Json.h"

/// The quest icons: sprite names for serving, upgrading tables, dishes and cooks, and earning coins.
class QuestsVisualDatabase : public Quorvane::ResourcesDatabase<QuestsVisualDatabase> {
public:
    const std::string& GetServeCustomersSprite() const { return serveCustomersSprite; }
    const std::string& GetTableUpgradeSprite() const { return tableUpgradeSprite; }
    const std::string& GetProductUpgradeSprite() const { return productUpgradeSprite; }
    const std::string& GetWorkerUpgradeSprite() const { return workerUpgradeSprite; }
    const std::string& GetEarnCurrencySprite() const { return earnCurrencySprite; }

    std::string serveCustomersSprite;
    std::string tableUpgradeSprite;
    std::string productUpgradeSprite;
    std::string workerUpgradeSprite;
    std::string earnCurrencySprite;

    // The JSON record covers just the fields listed here; a new sprite field must be added to this
    // list as well.
    VELMORA_JSON_RECORD(QuestsVisualDatabase, serveCustomersSprite, tableUpgradeSprite, productUpgradeSprite,
                        workerUpgradeSprite, earnCurrencySprite)
};
