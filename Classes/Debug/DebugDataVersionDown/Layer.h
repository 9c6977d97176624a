#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace DebugDataVersionDown {

// The full-screen tool the resource menu lays over itself to move the stored resource data
// version and master-data version back, so that the next start-up fetches the data again. For
// now it is the bare layer: its edit boxes and buttons are not built yet.
class Layer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Layer)

    ~Layer() override;

    std::string getDumpClassName() const override { return "DebugDataVersionDown::Layer"; }
};

} // namespace DebugDataVersionDown
