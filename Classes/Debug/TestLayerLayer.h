#pragma once

#include "Core/Scene/KWLayer.h"

#include "engine/base/Geometry.h"

// One numbered contents layer of the layer stack test: a random colour with its number, centred on
// the screen.
class TestLayerLayer : public KWLayer {
public:
    static constexpr float kFontSize = 32.0f;
    static constexpr const char* kFont = "Helvetica-Bold";

    ENGINE_CREATE_FUNC(TestLayerLayer)

    ~TestLayerLayer() override;

    bool init() override;
    // The number (also the layer's tag) and size; the colour and the number's label go on it.
    void setup(int number, const engine::Size& size);

    int getNumber() const { return _number; }

    std::string getDumpClassName() const override { return "TestLayerLayer"; }

private:
    int _number = 0;
};
