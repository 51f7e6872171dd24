#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/json/Json.h"

namespace Quorvane::CanvasSorting {

namespace Detail {
/// The id's name when its type has a ToString, else its number.
template <class T>
std::string IdName(T id) {
    if constexpr (requires { ToString(id); })
        return ToString(id);
    else
        return std::to_string(static_cast<long long>(id));
}
}  // namespace Detail

/// The drawing order of the canvas layers, one settings asset per id type.
///
/// Only the layer ids are stored, in drawing order: the first listed layer gets sorting order 0 and
/// draws lowest, the last draws on top. The entries are rebuilt from that list when the asset is loaded
/// and written back to it, ordered by their sorting orders, when it is stored.
template <class T, class TEntry>
class BaseCanvasSortingOrderSettings {
public:
    /// Where the asset lives in the resource folder.
    static constexpr const char* ResourcePath = "UI/CanvasSortingOrderSettings";

    /// The asset of this id type, read from ResourcePath on first use and kept. A missing asset is an
    /// IOException naming the path and a malformed one a FormatException; the next call reads again.
    static BaseCanvasSortingOrderSettings& Instance() {
        if (!instance)
            instance = Read(Engine::Resources::RequireText(ResourcePath));
        return *instance;
    }
    /// The loaded asset, shared so that holders can tell when it has been unloaded; null while none is.
    static std::weak_ptr<BaseCanvasSortingOrderSettings> LoadedInstance() { return instance; }
    /// Unloads the asset; the next Instance reads it again.
    static void UnloadInstance() { instance.reset(); }

    /// An asset read from its stored form, `{"serializedEntries":[…]}`; a malformed text is a
    /// FormatException.
    static std::shared_ptr<BaseCanvasSortingOrderSettings> Read(std::string_view text) {
        auto settings = std::make_shared<BaseCanvasSortingOrderSettings>();
        settings->serializedEntries = Json::Deserialize<StoredForm>(text).serializedEntries;
        settings->OnAfterDeserialize();
        return settings;
    }
    /// The stored form of the entries as they stand now.
    std::string Write() {
        OnBeforeSerialize();
        return Json::Serialize(StoredForm{serializedEntries});
    }

    /// The sorting order of the layer. A layer without an entry is logged as a KeyNotFoundException
    /// (not thrown) and answers 0.
    int GetSortingOrder(T canvasId) const {
        if (const auto found = entriesDictionary.find(canvasId); found != entriesDictionary.end())
            return found->second->SortingOrder();
        Engine::Debug::LogException(KeyNotFoundException(
            fmt::format("Canvas Id not found. CanvasId: {0}", Detail::IdName(canvasId))));
        return 0;
    }

    /// Tells every sorting component to apply its order again, after the order was edited.
    void RaiseOnChange() { onChange.Invoke(); }
    /// Raised by RaiseOnChange.
    Engine::Event<>& OnChange() { return onChange; }

    /// The entries, in the order they were loaded or added.
    std::vector<std::shared_ptr<TEntry>>& Entries() { return entries; }
    const std::vector<std::shared_ptr<TEntry>>& Entries() const { return entries; }

    /// Before storing: the ids of the entries ordered by sorting order (equal orders keep their list
    /// order), each id once.
    void OnBeforeSerialize() {
        std::vector<std::shared_ptr<TEntry>> ordered = entries;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
        serializedEntries.clear();
        for (const auto& entry :
             EnumerableExtensions::DistinctBy(ordered, [](const auto& e) { return e->Id(); }))
            serializedEntries.push_back(static_cast<int>(entry->Id()));
    }
    /// After loading: one entry per stored id, numbered by its place in the list. Should an id be
    /// listed twice, lookups answer its first place.
    void OnAfterDeserialize() {
        entries.clear();
        entriesDictionary.clear();
        for (std::size_t i = 0; i < serializedEntries.size(); ++i) {
            auto entry = std::make_shared<TEntry>(static_cast<T>(serializedEntries[i]), static_cast<int>(i));
            entries.push_back(entry);
            entriesDictionary.try_emplace(entry->Id(), entry);
        }
    }

    /// The stored form: the layer ids as integers, in drawing order.
    std::vector<int> serializedEntries;

private:
    struct StoredForm {
        std::vector<int> serializedEntries;
        VELMORA_JSON_RECORD(StoredForm, serializedEntries)
    };

    inline static std::shared_ptr<BaseCanvasSortingOrderSettings> instance;
    Engine::Event<> onChange;
    std::vector<std::shared_ptr<TEntry>> entries;
    std::map<T, std::shared_ptr<TEntry>> entriesDictionary;
};

}  // namespace Quorvane::CanvasSorting
