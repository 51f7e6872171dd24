#pragma once

namespace Quorvane {

/// Base of the settings assets that code reaches by type under the resource folder's "Databases".
class BaseResourcesDatabase {
public:
    /// The folder of the databases inside the resource folder.
    static constexpr const char* RESOURCES_DIRECTORY = "Databases/";
    /// Where the database assets are authored.
    static constexpr const char* BASE_DIRECTORY = "Assets/_Game/Resources/Databases/";
};

}  // namespace Quorvane
