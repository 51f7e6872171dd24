#pragma once

#include <memory>

#include "economy/quests/screen/IQuestManagerUIView.h"
#include "foundation/lazy/ILazy.h"

namespace Engine {
class Transform;
}

/// Makes the quests screen from its template, under the given parent, on its first use.
struct QuestsUIViewFactory {
    /// Instantiates "QuestManagerUIView" under the parent.
    static IQuestManagerUIView& Create(Engine::Transform* parent);
    static std::unique_ptr<Quorvane::Lazy::ILazy<IQuestManagerUIView>> CreateLazy(Engine::Transform* parent);
};
