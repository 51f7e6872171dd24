#pragma once

#include "floor/tables/CustomerCentralVisualDatabase.h"
#include "floor/tables/ITableView.h"

namespace Engine {
class Transform;
}
class UIParticles;

/// Makes the scene object of a table.
class ITableViewFactory {
public:
    virtual ~ITableViewFactory() = default;
    /// A new table view under `parent`, set up with the id.
    virtual ITableView& Create(int id, Engine::Transform* parent) = 0;
};

/// Instantiates the template "TableView" with the coin particles and the map's table looks.
class TableViewFactory final : public ITableViewFactory {
public:
    /// `particles` may be null (no coins fly); the database must outlive the views.
    TableViewFactory(const CustomerCentralVisualDatabase& database, UIParticles* particles)
        : database(database), particles(particles) {}
    ITableView& Create(int id, Engine::Transform* parent) override;

private:
    const CustomerCentralVisualDatabase& database;
    UIParticles* particles;
};
