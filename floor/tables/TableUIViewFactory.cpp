/*
 * Instantiates the table element by its template name and sets up its heart, so
 * TableUITemplates::Register has to run first.
 */
#include "floor/tables/TableUIViewFactory.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/groups/HeartCooldownUI.h"
#include "floor/tables/TableUIView.h"
#include "foundation/core/Exceptions.h"

// Both values are read once here; later changes in the settings do not reach this factory.
TableUIViewFactory::TableUIViewFactory(IFastServiceSettings& settings)
    : timerThresholds(settings.GetThresholdsValues()), maximumSurplus(settings.MaximumSurplusTime()) {}

ITableUIView& TableUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* element = Engine::Resources::Instantiate(TableUIView::TEMPLATE_NAME, parent);
    TableUIView* view = element != nullptr ? element->GetComponent<TableUIView>() : nullptr;
    if (view == nullptr) {
        // An element without the view is destroyed before the throw, so it does not stay under the
        // parent.
        if (element != nullptr)
            Engine::GameObject::Destroy(element);
        throw Quorvane::InvalidOperationException(std::string("The template ") + TableUIView::TEMPLATE_NAME +
                                                  " makes no table screen element.");
    }
    // A view without a heart is still returned.
    if (HeartCooldownUI* heart = view->Heart())
        heart->UpdateThresholds(timerThresholds, maximumSurplus);
    return *view;
}
