#pragma once

#include "foundation/json/JsonRecord.h"

namespace Quorvane::Persistence {

/// The JSON form of a save record that finishes its reading itself, as a reading constructor would: the
/// members are read as for any record, then the record's `OnDeserialized()` replaces what a missing
/// member must not leave empty. A record opts in next to its declaration:
///
///     template <>
///     struct Quorvane::Serialization::Json::JsonConverter<PlayerData>
///         : Quorvane::Persistence::SaveRecordReading<PlayerData> {};
template <class T>
struct SaveRecordReading {
    // Deduced, so that the record headers need only the declaration of the JSON value type.
    static auto Write(const T& value) { return Json::Detail::WriteRecord(value, nullptr); }
    static T Read(const Json::Value& json) {
        T record = Json::Detail::ReadRecord<T>(json);
        record.OnDeserialized();
        return record;
    }
    static bool IsDefault(const T&) { return false; }
};

}  // namespace Quorvane::Persistence
