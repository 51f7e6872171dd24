#include "foundation/json/JsonSerializationInitializer.h"

#include <atomic>

namespace Quorvane::Serialization {

namespace {
std::atomic<bool> initialized{false};
}

// The settings are compiled into Json::Serialize / Json::Deserialize and hold no state, so installing
// them is marking them installed; every serialization of the process uses them either way.
void JsonSerializationInitializer::Initialize() {
    initialized.store(true);
}

bool JsonSerializationInitializer::IsInitialized() {
    return initialized.load();
}

}  // namespace Quorvane::Serialization
