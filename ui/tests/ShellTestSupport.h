#pragma once

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/OverlayedCloseableUI.h"
#include "ui/shell/ShellTemplates.h"
#include "ui/shell/UITagManager.h"
#include "ui/tests/SessionFakes.h"
#include "ui/tests/UIKitTestSupport.h"

namespace ShellTesting {

/// A screen with a given id.
class TestScreen : public OverlayedCloseableUI {
public:
    explicit TestScreen(std::string id) : id(std::move(id)) {}
    std::string UIId() const override { return id; }

private:
    std::string id;
};

/// A running session with its screen stack (from the template), its tag registry and a root object,
/// and a log of the order in which screens closed.
class ShellTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The templates' canvases take their drawing order from the game's settings asset.
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        ShellTemplates::Register();
        sessionRoot = Engine::GameObject::CreateWith<Engine::RectTransform>("Session");
        services.root = sessionRoot->GetTransform();
        services.tags = &tags;
        UISessionServices::SetCurrent(&services);
        stack = Engine::Resources::Instantiate("UI/CloseableUIManager", sessionRoot->GetTransform())
                    ->GetComponent<CloseableUIManager>();
        services.stack = stack;
        stack->OnClosed().Add([this] { ++closeOperations; });
    }
    void TearDown() override {
        UIKitTest::TearDown();
        Engine::Resources::ClearPrefabs();
        Engine::Resources::SetRoot(previousRoot);
    }

    std::filesystem::path previousRoot = Engine::Resources::Root();

    /// A closed screen under the test canvas; its closes are written to `closed`.
    TestScreen* MakeScreen(const std::string& id, int priority = -1, bool closeEverythingOnTop = true) {
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(id, canvasObject->GetTransform());
        go->SetActive(false);
        auto* screen = go->AddComponent<TestScreen>(id);
        screen->SetPriority(priority);
        screen->SetCloseEverythingOnTop(closeEverythingOnTop);
        screen->OnClose().Add([this, id] { closed.push_back(id); });
        return screen;
    }
    /// A screen made and opened at once.
    TestScreen* OpenScreen(const std::string& id, int priority = -1, bool closeEverythingOnTop = true) {
        TestScreen* screen = MakeScreen(id, priority, closeEverythingOnTop);
        screen->Open();
        return screen;
    }
    /// The ids on the stack, bottom first.
    std::vector<std::string> StackIds() const {
        std::vector<std::string> ids;
        for (ICloseable* closeable : stack->OpenedCloseables())
            ids.push_back(closeable->UIId());
        return ids;
    }
    /// Presses the back key for one frame.
    void PressBack() {
        Engine::Input::KeyDown(Engine::KeyCode::Escape);
        Step();
        Engine::Input::KeyUp(Engine::KeyCode::Escape);
        Step();
    }

    UIKitTesting::FakeSessionServices services;
    UITagManager tags;
    Engine::GameObject* sessionRoot = nullptr;
    CloseableUIManager* stack = nullptr;
    std::vector<std::string> closed;
    int closeOperations = 0;
};

}  // namespace ShellTesting
