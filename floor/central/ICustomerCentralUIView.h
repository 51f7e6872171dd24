#pragma once

#include <map>

#include "floor/tables/ITableUIView.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// The screen side of the tables: the container of their screen elements, by table id.
class ICustomerCentralUIView : public IDisposable {
public:
    /// Where the tables' screen elements are made.
    virtual Engine::Transform* TableUIContainer() const = 0;
    /// The screen element of each table id.
    virtual const std::map<int, ITableUIView*>& Tables() const = 0;
    virtual void AddTable(int id, ITableUIView& view) = 0;
    virtual void RemoveTable(int id) = 0;
    /// Destroys every table element still held and forgets them.
    void Dispose() override = 0;
};
