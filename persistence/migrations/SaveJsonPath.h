#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/json/Json.h"

namespace Migration {

/// The value at a path of object members below root, or null when a member on the way is missing or
/// null. Throws FormatException when a value on the way is not an object.
const Quorvane::Json::Value* FindSavePath(const Quorvane::Json::Value& root,
                                          std::initializer_list<std::string_view> members);

}  // namespace Migration
