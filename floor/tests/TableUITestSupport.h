#pragma once

// A table's screen element made from its template, with handles on the parts the tests read.

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "floor/tables/TableUITemplates.h"
#include "floor/tables/TableUIView.h"
#include "floor/tables/TableUIViewFactory.h"
#include "floor/tests/FloorTestSupport.h"

namespace TableUITesting {

/// Registers the element's templates and makes one element under a screen rectangle.
class ElementMaker {
public:
    ElementMaker() {
        TableUITemplates::Register();
        screen = Engine::GameObject::CreateWith<Engine::RectTransform>("Screen")->GetTransform();
    }
    ~ElementMaker() { Engine::Resources::ClearPrefabs(); }
    ElementMaker(const ElementMaker&) = delete;
    ElementMaker& operator=(const ElementMaker&) = delete;

    TableUIView& Make(IFastServiceSettings& settings) {
        return static_cast<TableUIView&>(TableUIViewFactory(settings).Create(screen));
    }

    Engine::Transform* screen = nullptr;
};

/// The part at the path of child names under `root`, or null.
inline Engine::Transform* Part(Engine::Transform* root, const std::vector<std::string>& path) {
    Engine::Transform* at = root;
    for (const std::string& name : path) {
        if (at == nullptr)
            return nullptr;
        at = at->Find(name);
    }
    return at;
}

inline Engine::Image* ImageAt(const TableUIView& view, const std::vector<std::string>& path) {
    Engine::Transform* part = Part(view.GetTransform(), path);
    return part != nullptr ? part->GetGameObject()->GetComponent<Engine::Image>() : nullptr;
}

inline bool Shown(const TableUIView& view, const std::vector<std::string>& path) {
    Engine::Transform* part = Part(view.GetTransform(), path);
    return part != nullptr && part->GetGameObject()->ActiveInHierarchy();
}

/// Which thinking dots are shown, in order.
inline std::vector<bool> DotsShown(const TableUIView& view) {
    std::vector<bool> shown;
    for (int i = 0; Part(view.GetTransform(), {"ThinkingDot" + std::to_string(i)}) != nullptr; ++i)
        shown.push_back(Shown(view, {"ThinkingDot" + std::to_string(i)}));
    return shown;
}

}  // namespace TableUITesting
