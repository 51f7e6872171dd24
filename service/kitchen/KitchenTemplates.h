#pragma once

/// The templates of the kitchen's presentation, built in code: the stove object.
struct KitchenTemplates {
    static void Register();
};
