/*
 * Builds a map record and replaces a missing quest part with a fresh one, both on construction and
 * after reading.
 */
#include "persistence/records/MapData.h"

#include <utility>

// A null workshop, customerCentral or orderProductManager is stored as null.
MapData::MapData(std::unique_ptr<WorkshopData> workshop, std::unique_ptr<CustomerCentralData> customerCentral,
                 std::unique_ptr<OrderProductManagerData> orderProductManager,
                 std::unique_ptr<QuestProgressData> quests)
    : Workshop(std::move(workshop)),
      CustomerCentral(std::move(customerCentral)),
      OrderProductManager(std::move(orderProductManager)),
      Quests(quests ? std::move(quests) : std::make_unique<QuestProgressData>()) {}

void MapData::OnDeserialized() {
    if (!Quests)
        Quests = std::make_unique<QuestProgressData>();
}
