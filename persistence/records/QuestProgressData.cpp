#include "persistence/records/QuestProgressData.h"

#include "foundation/json/Json.h"

namespace Quorvane::Serialization::Json {

Value JsonConverter<QuestProgressData>::Write(const QuestProgressData& value) {
    return Detail::WriteRecord(value, nullptr);
}

QuestProgressData JsonConverter<QuestProgressData>::Read(const Value& json) {
    QuestProgressData record = Detail::ReadRecord<QuestProgressData>(json);
    if (json.is_object() && !json.contains("claimedQuestsIds")) {
        auto legacy = json.find("completedQuestIds");
        if (legacy != json.end())
            record.ClaimedQuestsIds = Quorvane::Json::FromJson<std::set<int>>(*legacy);
    }
    return record;
}

}  // namespace Quorvane::Serialization::Json
