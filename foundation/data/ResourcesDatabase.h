#pragma once

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/BaseResourcesDatabase.h"
#include "foundation/json/Json.h"

namespace Quorvane {

/// A database reached by its type: the settings asset "Databases/" + T's type name, a JSON text read
/// with the one JSON format, loaded on first use and kept for the process. T is the database class
/// itself (`class FontDatabase : public ResourcesDatabase<FontDatabase>`) and a JSON record. Main
/// thread only.
template <class T>
class ResourcesDatabase : public BaseResourcesDatabase {
public:
    /// "Databases/" followed by T's type name without namespaces.
    static std::string ResourcesPath() { return std::string(RESOURCES_DIRECTORY) + TypeName(); }

    /// The loaded database, or null while its asset is missing (the next call looks again). A text
    /// that does not read as T is a FormatException naming the path, and the next call reads again.
    static T* Instance() {
        if (!instance) {
            const std::string path = ResourcesPath();
            auto text = Engine::Resources::LoadText(path);
            if (!text)
                return nullptr;
            try {
                instance = std::make_unique<T>(Json::Deserialize<T>(*text));
            } catch (const FormatException& e) {
                throw FormatException("The database " + path + " could not be read: " + e.what());
            }
        }
        return instance.get();
    }

private:
    static std::string TypeName() {
        if constexpr (requires { T::VelmoraJsonTypeName(); }) {
            return T::VelmoraJsonTypeName();
        } else {
            std::string name = Json::Detail::Demangle(typeid(T));
            const auto templateStart = name.find('<');
            const auto separator = name.rfind("::", templateStart);
            return separator == std::string::npos ? name : name.substr(separator + 2);
        }
    }

    inline static std::unique_ptr<T> instance;
};

}  // namespace Quorvane
