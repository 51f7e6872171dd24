#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/QuestProgressData.h"
#include "persistence/records/SaveRecordReading.h"

/// The saved upgrade level of one cook; 0 means not hired and is written as an empty object.
struct WorkerData {
    int Level = 0;

    WorkerData() = default;
    explicit WorkerData(int level) : Level(level) {}

    VELMORA_JSON_RECORD(WorkerData, Level)
};

/// The saved kitchen of a map: its cooks in id order.
struct WorkshopData {
    std::vector<WorkerData> Workers;

    /// A new map's kitchen: two cooks at level 1. A saved list is read as stored.
    WorkshopData() : Workers{WorkerData(1), WorkerData(1)} {}
    explicit WorkshopData(std::vector<WorkerData> workers) : Workers(std::move(workers)) {}

    VELMORA_JSON_RECORD(WorkshopData, Workers)
};

/// The saved upgrade level of one table.
struct TableData {
    int Level = 0;

    TableData() = default;
    explicit TableData(int level) : Level(level) {}

    VELMORA_JSON_RECORD(TableData, Level)
};

/// The saved tables of a map; written with the save, nothing reads it back.
struct CustomerCentralData {
    std::vector<TableData> Tables;

    /// One table at level 1.
    CustomerCentralData() : Tables{TableData(1)} {}
    explicit CustomerCentralData(std::vector<TableData> tables) : Tables(std::move(tables)) {}

    VELMORA_JSON_RECORD(CustomerCentralData, Tables)
};

/// The saved upgrade level of one dish type or counter product.
struct OrderProductData {
    int Level = 1;

    OrderProductData() = default;
    explicit OrderProductData(int level) : Level(level) {}

    VELMORA_JSON_RECORD(OrderProductData, Level)
};

/// The saved dishes and counter products of a map, entry i belonging to the configured product i.
struct OrderProductManagerData {
    std::vector<OrderProductData> Products;
    std::vector<OrderProductData> Appliances;

    /// One level-1 entry in each list.
    OrderProductManagerData() : Products(1), Appliances(1) {}
    OrderProductManagerData(std::vector<OrderProductData> products, std::vector<OrderProductData> appliances)
        : Products(std::move(products)), Appliances(std::move(appliances)) {}

    VELMORA_JSON_RECORD(OrderProductManagerData, Products, Appliances)
};

/// The saved state of one map: its kitchen, tables, dishes and quests.
struct MapData {
    std::unique_ptr<WorkshopData> Workshop = std::make_unique<WorkshopData>();
    std::unique_ptr<CustomerCentralData> CustomerCentral = std::make_unique<CustomerCentralData>();
    std::unique_ptr<OrderProductManagerData> OrderProductManager =
        std::make_unique<OrderProductManagerData>();
    std::unique_ptr<QuestProgressData> Quests = std::make_unique<QuestProgressData>();

    MapData() = default;
    MapData(std::unique_ptr<WorkshopData> workshop, std::unique_ptr<CustomerCentralData> customerCentral,
            std::unique_ptr<OrderProductManagerData> orderProductManager,
            std::unique_ptr<QuestProgressData> quests);

    /// After reading: a missing quest record becomes a fresh one; the others stay as read.
    void OnDeserialized();

    VELMORA_JSON_RECORD(MapData, Workshop, CustomerCentral, OrderProductManager, Quests)
};

template <>
struct Quorvane::Serialization::Json::JsonConverter<MapData>
    : Quorvane::Persistence::SaveRecordReading<MapData> {};
