/*
 * Rejects pointer and touch queries: the three overrides throw without returning a pointer or
 * writing to the bool references, so a caller gets an exception instead of a null pointer and its
 * flags keep the values they had.
 */
#include "settings/testing/TestQuorvaneInputModule.h"

#include "engine/core/Exceptions.h"

namespace Quorvane::Testing {

Engine::PointerEventData* TestQuorvaneInputModule::GetCurrentPointerEventData(Engine::InputButton) {
    throw Engine::NotImplementedException("The test input module has no pointer data");
}
Engine::PointerEventData* TestQuorvaneInputModule::GetCurrentPointerEventData(Engine::InputButton, bool&,
                                                                              bool&) {
    throw Engine::NotImplementedException("The test input module has no pointer data");
}
Engine::PointerEventData* TestQuorvaneInputModule::GetTouchEventData(const Engine::Touch&, bool&, bool&) {
    throw Engine::NotImplementedException("The test input module has no touch data");
}

}  // namespace Quorvane::Testing
