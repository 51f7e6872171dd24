#pragma once

#include "app/map/MapAreaVisualDatabase.h"
#include "floor/customers/CustomerSpawnerVisualDatabase.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/tables/CustomerCentralVisualDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The visual databases of one map's art set.
class IMapDatabases {
public:
    virtual ~IMapDatabases() = default;
    /// The art and music set these databases belong to.
    virtual ::MapVisualId MapVisualId() const = 0;
    /// The looks of the dishes and counter products, the same for every map; null while its asset is
    /// missing.
    virtual const OrderProductVisualDatabase* ProductDatabase() const = 0;
    /// The looks of the map's customers.
    virtual const CustomerSpawnerVisualDatabase& CustomerDatabase() const = 0;
    /// The looks of the map's tables.
    virtual const CustomerCentralVisualDatabase& TablesDatabase() const = 0;
    /// The restaurant's art.
    virtual const IMapAreaVisualDatabase& MapAreaDatabase() const = 0;
};

/// The asset "Databases/Maps/{visual id name}/MapDatabases" of one art set.
class MapDatabases final : public IMapDatabases {
public:
    /// The asset of the visual id, read on first use and kept for the process. A missing or unreadable
    /// asset is an error (IOException, FormatException) and leaves nothing cached.
    static MapDatabases& Load(::MapVisualId visualId);
    /// The resource path of the visual id's asset.
    static std::string ResourcePath(::MapVisualId visualId);

    ::MapVisualId MapVisualId() const override { return visualId; }
    const OrderProductVisualDatabase* ProductDatabase() const override;
    const CustomerSpawnerVisualDatabase& CustomerDatabase() const override { return customerDatabase; }
    const CustomerCentralVisualDatabase& TablesDatabase() const override { return tablesDatabase; }
    const IMapAreaVisualDatabase& MapAreaDatabase() const override { return mapAreaDatabase; }

private:
    CustomerSpawnerVisualDatabase customerDatabase;
    CustomerCentralVisualDatabase tablesDatabase;
    MapAreaVisualDatabase mapAreaDatabase;
    ::MapVisualId visualId = ::MapVisualId::Null;

public:
    VELMORA_JSON_RECORD_FIELDS(MapDatabases, VELMORA_JSON_FIELD_NAMED(customerDatabase, "customerDatabase"),
                               VELMORA_JSON_FIELD_NAMED(tablesDatabase, "tablesDatabase"),
                               VELMORA_JSON_FIELD_NAMED(mapAreaDatabase, "mapAreaDatabase"))
};
