#pragma once

#include <string>

#include "foundation/json/Json.h"

namespace Quorvane {

/// Named JSON texts of databases, shipped together in one asset.
class IDatabaseAssetCollection {
public:
    virtual ~IDatabaseAssetCollection() = default;

    /// The text of the database of that exact name; InvalidOperationException when there is none.
    virtual std::string Get(const std::string& databaseName) const = 0;

    /// The database's text read as a T with the one JSON format; FormatException when it does not fit.
    template <class T>
    T FromJson(const std::string& databaseName) const {
        return Json::Deserialize<T>(Get(databaseName));
    }
};

}  // namespace Quorvane
