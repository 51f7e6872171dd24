#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "floor/customers/CustomerSpawnerVisualDatabase.h"
#include "floor/customers/ICustomerViewFactory.h"

/// Customer views from the template "CustomerView", each wearing the animal its colour's entry names.
class CustomerViewFactory final : public ICustomerViewFactory {
public:
    /// Loads the template now; a missing one is an IOException. The database must outlive the factory.
    explicit CustomerViewFactory(const CustomerSpawnerVisualDatabase& database);
    /// A colour without an entry is the database's InvalidOperationException.
    std::vector<ICustomerView*> CreateCustomerByColor(MatchColor color, int amount) override;

private:
    const CustomerSpawnerVisualDatabase& database;
    const Engine::Prefab& customerTemplate;
};
