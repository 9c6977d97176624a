#pragma once

#include "engine/scene/Layer.h"

// The common base of the unit and equipment detail pop-ups a result page opens over itself. The
// auto cycle steps a pop-up's task whatever page state remains. Until the pop-ups are built it is
// only their type.
class BRDetailLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BRDetailLayer)
};
