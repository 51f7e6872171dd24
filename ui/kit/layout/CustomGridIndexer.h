#pragma once

#include "engine/scene/Behaviour.h"

/// Tags a grid element with its index.
class CustomGridIndexer : public Engine::Behaviour {
public:
    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

private:
    int index = 0;
};
