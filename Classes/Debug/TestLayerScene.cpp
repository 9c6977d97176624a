#include "Debug/TestLayerScene.h"

TestLayerScene::~TestLayerScene() = default;

bool TestLayerScene::init()
{
    return KWScene::init();
}
