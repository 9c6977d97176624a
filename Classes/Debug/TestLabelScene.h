#pragma once

#include "Debug/OneLayerTestScene.h"
#include "Debug/TestLabelLayer.h"

// The letter label test (scene 35).
class TestLabelScene : public OneLayerTestScene<TestLabelLayer> {
public:
    ~TestLabelScene() override;
};
