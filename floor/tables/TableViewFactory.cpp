/*
 * Builds a table from its template, names it by id and hands it its particles and looks.
 */
#include "floor/tables/TableViewFactory.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/tables/TableView.h"

ITableView& TableViewFactory::Create(int id, Engine::Transform* parent) {
    Engine::GameObject* made = Engine::Resources::Instantiate(TableView::TEMPLATE_NAME, parent);
    auto* view = made->GetComponent<TableView>();
    if (view == nullptr) {
        // The half-made object is removed before the throw, so a wrong template leaves nothing in
        // the scene.
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException("The template TableView has no TableView.");
    }
    made->SetName("Table" + std::to_string(id));
    view->Setup(id, particles);
    view->SetTablesDatabase(&database);
    return *view;
}
