#pragma once

#include <array>
#include <string_view>

namespace Engine {

/// The named layers of scene objects and masks over them.
class LayerMask {
public:
    /// The layer of the name ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI" and the
    /// game's "WorldInteractable", where tappable world objects sit, and "SagaMap", what the saga map's
    /// camera draws), or −1.
    static int NameToLayer(std::string_view name) {
        for (const auto& [layer, layerName] : kLayers) {
            if (layerName == name)
                return layer;
        }
        return -1;
    }
    /// The mask of the named layers; unknown names add nothing.
    template <class... Names>
    static int GetMask(Names... names) {
        int mask = 0;
        for (std::string_view n : {std::string_view(names)...}) {
            const int layer = NameToLayer(n);
            if (layer >= 0)
                mask |= 1 << layer;
        }
        return mask;
    }

private:
    struct Entry {
        int layer;
        std::string_view name;
    };
    static constexpr std::array<Entry, 7> kLayers{{{0, "Default"},
                                                   {1, "TransparentFX"},
                                                   {2, "Ignore Raycast"},
                                                   {4, "Water"},
                                                   {5, "UI"},
                                                   {8, "WorldInteractable"},
                                                   {9, "SagaMap"}}};
};

}  // namespace Engine
