#pragma once

#include <memory>
#include <string>

#include "foundation/core/Exceptions.h"
#include "foundation/data/DatabaseAssetCollection.h"
#include "foundation/json/Json.h"

namespace Quorvane {

/// A database whose collection is one named JSON text of the database asset collection. TDatabase
/// is the database class itself; it is created on first use and loads only when asked to. Main
/// thread only.
template <class TDatabase, class TCollection>
class GenericJSONDatabase {
public:
    virtual ~GenericJSONDatabase() = default;

    /// The loaded collection; empty until Load.
    const TCollection& Collection() const { return collection; }
    TCollection& Collection() { return collection; }
    void SetCollection(TCollection value) { collection = std::move(value); }

    /// The one database, made with its parameterless constructor on first use (not loaded).
    static TDatabase& Instance() {
        if (!instance)
            instance = std::make_unique<TDatabase>();
        return *instance;
    }

    /// The name of its text in the database asset collection.
    virtual std::string Path() const = 0;

    /// The collection's text of that name. InvalidOperationException when it has none, or when the
    /// asset collection itself is missing.
    static std::string ReadFromPath(const std::string& path) {
        const DatabaseAssetCollection* assets = DatabaseAssetCollection::Instance();
        if (assets == nullptr) {
            throw InvalidOperationException("The database asset collection " +
                                            DatabaseAssetCollection::ResourcesPath() + " is missing");
        }
        return assets->Get(path);
    }

    /// Replaces the collection with the JSON reading of its text; FormatException when it does not fit.
    void Load() { collection = Json::Deserialize<TCollection>(ReadFromPath(Path())); }

private:
    TCollection collection{};
    inline static std::unique_ptr<TDatabase> instance;
};

}  // namespace Quorvane
