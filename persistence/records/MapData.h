#pragma once

#include <memory>

#include "foundation/json/JsonRecord.h"
#include "persistence/records/SaveRecordReading.h"

/// The saved kitchen of a map; the service feature owns its members.
struct WorkshopData {
    VELMORA_JSON_RECORD(WorkshopData)
};

/// The saved tables of a map; the restaurant floor feature owns its members.
struct CustomerCentralData {
    VELMORA_JSON_RECORD(CustomerCentralData)
};

/// The saved dishes and appliances of a map; the restaurant floor feature owns its members.
struct OrderProductManagerData {
    VELMORA_JSON_RECORD(OrderProductManagerData)
};

/// The saved quests of a map; the progression feature owns its members.
struct QuestProgressData {
    VELMORA_JSON_RECORD(QuestProgressData)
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
