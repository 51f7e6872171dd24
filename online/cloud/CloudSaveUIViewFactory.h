/*
 * Declares static builders for two cloud-save views, each in a direct form that returns the view
 * pointer and a lazy form that returns a shared Lazy around such a pointer. Both forms take the
 * parent transform, and no instance of the class is needed.
 */
#pragma once

#include <memory>

#include "foundation/lazy/Lazy.h"
#include "online/cloud/CloudSaveConfirmationUIView.h"
#include "online/cloud/CloudSaveUIView.h"

namespace Engine {
// Naming the type is enough here, as the builders handle it only through pointers.
class Transform;
}

/// Builds the conflict screen and its confirmation, inactive, under the persistent UI's conflict container.
class CloudSaveUIViewFactory {
public:
    static constexpr const char* CLOUD_TITLE_TERM = "Generic/generic_save_cloud";
    static constexpr const char* LOCAL_TITLE_TERM = "Generic/generic_save_local";
    static constexpr const char* TITLE_TERM = "Generic/generic_save_conflict_title";
    static constexpr const char* CONFIRM_TERM = "Generic/generic_yes";
    static constexpr const char* CANCEL_TERM = "Generic/generic_no";

    static CloudSaveUIView* Create(Engine::Transform* parent);
    static CloudSaveConfirmationUIView* CreateConfirmation(Engine::Transform* parent);
    static std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveUIView*>> CreateLazy(Engine::Transform* parent);
    static std::shared_ptr<Quorvane::Lazy::Lazy<CloudSaveConfirmationUIView*>> CreateConfirmationLazy(
        Engine::Transform* parent);
};
