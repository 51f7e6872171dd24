/*
 * Creates the quests screen from its registered template, either at once or through a lazy wrapper
 * that waits for the first use.
 */
#include "economy/quests/screen/QuestsUIViewFactory.h"

#include "economy/quests/screen/QuestManagerUIView.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

namespace {
class LazyQuestsScreen final : public Quorvane::Lazy::ILazy<IQuestManagerUIView> {
public:
    explicit LazyQuestsScreen(Engine::Transform* parent) : parent(parent) {}
    bool IsValueCreated() const override { return view != nullptr; }
    IQuestManagerUIView& Value() const override {
        // The screen is made once and then reused. If Create throws, view stays null and the next
        // call tries again.
        if (view == nullptr)
            view = &QuestsUIViewFactory::Create(parent);
        return *view;
    }

private:
    Engine::Transform* parent;
    mutable IQuestManagerUIView* view = nullptr;
};
}  // namespace

IQuestManagerUIView& QuestsUIViewFactory::Create(Engine::Transform* parent) {
    Engine::GameObject* screen = Engine::Resources::Instantiate(QuestManagerUIView::TEMPLATE_PATH, parent);
    auto* view = screen != nullptr ? screen->GetComponent<QuestManagerUIView>() : nullptr;
    // Covers both a failed instantiation and an object without the view component, so callers get
    // a valid reference or an exception.
    if (view == nullptr)
        throw Quorvane::InvalidOperationException("The template \"QuestManagerUIView\" is not registered.");
    return *view;
}

std::unique_ptr<Quorvane::Lazy::ILazy<IQuestManagerUIView>> QuestsUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return std::make_unique<LazyQuestsScreen>(parent);
}
