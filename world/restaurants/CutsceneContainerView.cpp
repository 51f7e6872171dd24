/*
 * Drives a building's looks by switching the three views of a step on and off. SetStates stores
 * the steps and their ids, Initialize prepares the views, and the other calls find a step by id.
 * Validate fills in the views from the child objects, so it has to run before Initialize for steps
 * that are not wired yet. Neighbouring steps wired this way share a view: one step's final look is
 * the next one's initial look.
 */
#include "world/restaurants/CutsceneContainerView.h"

#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

void CutsceneContainerView::SetStates(std::vector<CutsceneState> value) {
    states = std::move(value);
    ids.clear();
    for (const CutsceneState& state : states)
        ids.push_back(state.Id());
}

// Each view's own Initialize ends by hiding it, so nothing is visible until the first step's start
// look is switched on. With no steps, nothing is shown.
void CutsceneContainerView::Initialize() {
    for (CutsceneState& state : states) {
        for (CutsceneView* view : {state.InitialState(), state.AnimationState(), state.FinalState()})
            if (view != nullptr)
                view->Initialize();
    }
    if (!ids.empty())
        ActivateStartState(ids.front());
}

// With duplicate ids the first match wins. The reference points into `states`, so it must not be
// kept across a SetStates call.
CutsceneState& CutsceneContainerView::GetState(int id) {
    for (CutsceneState& state : states)
        if (state.Id() == id)
            return state;
    throw Quorvane::InvalidOperationException("CutsceneState not found. Id " + std::to_string(id));
}

namespace {
// A step may lack a part; a null view is skipped.
void Show(CutsceneView* view, bool shown) {
    if (view == nullptr)
        return;
    if (shown)
        view->EnableState();
    else
        view->DisableState();
}
}  // namespace

void CutsceneContainerView::ActivateStartState(int id) {
    CutsceneState& state = GetState(id);
    Show(state.InitialState(), true);
    Show(state.AnimationState(), false);
    Show(state.FinalState(), false);
}

void CutsceneContainerView::ActivateFinalState(int id) {
    CutsceneState& state = GetState(id);
    Show(state.InitialState(), false);
    Show(state.AnimationState(), false);
    Show(state.FinalState(), true);
}

// `state` is held across the yield, so the steps must not be replaced while this runs. Without an
// animation view the change is immediate.
Engine::Routine CutsceneContainerView::AnimateStateChange(int id) {
    CutsceneState& state = GetState(id);
    Show(state.InitialState(), false);
    Show(state.FinalState(), false);
    if (CutsceneView* animation = state.AnimationState())
        co_yield animation->EnableAnimationState();
    Show(state.AnimationState(), false);
    Show(state.FinalState(), true);
}

void CutsceneContainerView::HideAll() {
    for (CutsceneState& state : states)
        for (CutsceneView* view : {state.InitialState(), state.AnimationState(), state.FinalState()})
            Show(view, false);
}

void CutsceneContainerView::EnableAura() {
    if (Engine::GameObject* go = aura.Get())
        go->SetActive(true);
}

std::vector<std::string> CutsceneContainerView::Validate(CutsceneContainerView& container) {
    std::vector<std::string> problems;
    Engine::Transform* root = container.GetTransform();
    const int offset = container.HierarchyOffset();
    for (std::size_t s = 0; s < container.states.size(); ++s) {
        CutsceneState& state = container.states[s];
        // Steps advance by two children because they share one: with offset 0, step 1 uses
        // children 2, 3 and 4.
        const int first = offset + 2 * static_cast<int>(s);
        // Step 1 therefore needs at least 5 children. Later steps reach further still, so the loop
        // stops at the first that does not fit.
        if (first + 2 >= root->ChildCount()) {
            problems.push_back("Error while settings states for CutsceneContainerView Id " +
                               std::to_string(state.Id()) + ".");
            break;
        }
        CutsceneView* views[3];
        for (int part = 0; part < 3; ++part)
            views[part] = root->GetChild(first + part)->GetGameObject()->GetComponent<CutsceneView>();
        // The problem is recorded but the wiring goes on, leaving null for the missing part.
        if (views[0] == nullptr || views[1] == nullptr || views[2] == nullptr) {
            problems.push_back("State not found for CutsceneContainerView Id " + std::to_string(state.Id()) +
                               ".");
        }
        state.SetInitialState(views[0]);
        state.SetAnimationState(views[1]);
        state.SetFinalState(views[2]);
    }
    container.SetStates(std::move(container.states));
    return problems;
}
