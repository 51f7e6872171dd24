/*
 * Walks down a save's JSON one object member at a time on behalf of the version migrations.
 */
#include "persistence/migrations/SaveJsonPath.h"

#include <string>

#include "foundation/core/Exceptions.h"

namespace Migration {

// The result points into root, so it is valid no longer than root is; an empty member list gives
// root itself.
const Quorvane::Json::Value* FindSavePath(const Quorvane::Json::Value& root,
                                          std::initializer_list<std::string_view> members) {
    const Quorvane::Json::Value* current = &root;
    std::string path = "$";
    for (std::string_view member : members) {
        if (!current->is_object()) {
            throw Quorvane::FormatException("The save's value at " + path + " is not an object.");
        }
        auto it = current->find(std::string(member));
        if (it == current->end() || it->is_null())
            return nullptr;
        current = &*it;
        // Extended after each step, so the error names the value that blocked the walk: a number
        // at model reports $.model.
        path += ".";
        path += member;
    }
    return current;
}

}  // namespace Migration
