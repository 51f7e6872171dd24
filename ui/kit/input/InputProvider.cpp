/*
 * Holds one provider in a function-local static, whose initialisation C++ makes thread-safe.
 */
#include "ui/kit/input/InputProvider.h"

namespace Quorvane::InputProvider {

InputProvider& InputProvider::Instance() {
    static InputProvider instance;
    return instance;
}

}  // namespace Quorvane::InputProvider
