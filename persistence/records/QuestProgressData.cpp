/*
 * Delegates writing to the generic record writer, but routes reading through a helper that also
 * accepts the claimed set's former key, so saves under either key load.
 */
#include "persistence/records/QuestProgressData.h"

#include "persistence/records/FormerKeyReading.h"

namespace Quorvane::Serialization::Json {

Value JsonConverter<QuestProgressData>::Write(const QuestProgressData& value) {
    return Detail::WriteRecord(value, nullptr);
}

QuestProgressData JsonConverter<QuestProgressData>::Read(const Value& json) {
    return Persistence::ReadWithFormerKey(json, &QuestProgressData::ClaimedQuestsIds, "claimedQuestsIds",
                                          "completedQuestIds");
}

}  // namespace Quorvane::Serialization::Json
