#pragma once

#include <string>
#include <utility>

/// A string identifier kept as one serialized field.
class SerializableId {
public:
    SerializableId() = default;
    explicit SerializableId(std::string id) : id(std::move(id)) {}

    /// The identifier.
    const std::string& Id() const { return id; }

private:
    std::string id;
};
