#pragma once

/// The authored screen-shell templates of the session: "SceneTransitionsManager" (the black fade),
/// "UI/PersistentUI" (the HUD with its containers, top bar, toast, pause overlay and the
/// empty objects that mark each popup's place), "UI/UIParticlesManager" (the four reward-particle
/// systems), "CloseGamePopupUIView" and "IAPWaitingFeedback".
class ShellViewTemplates {
public:
    /// Registers the five templates; a later call replaces them.
    static void Register();
};
