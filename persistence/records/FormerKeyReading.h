#pragma once

#include "foundation/json/Json.h"

namespace Quorvane::Persistence {

/// Reads a save record whose member an earlier build wrote under another key: the record is read as any
/// record, then, while the current key is absent, the member is read from the former one. For the JSON
/// converters of such records (in their .cpp, which may include the whole JSON library).
template <class T, class M>
T ReadWithFormerKey(const Json::Value& json, M T::*member, const char* currentKey, const char* formerKey) {
    T record = Serialization::Json::Detail::ReadRecord<T>(json);
    if (json.is_object() && !json.contains(currentKey)) {
        auto former = json.find(formerKey);
        if (former != json.end())
            record.*member = Json::FromJson<M>(*former);
    }
    return record;
}

}  // namespace Quorvane::Persistence
