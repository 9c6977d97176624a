/*
 * Builds a scene around one TestSceneLayer and passes it the stack level to show; without a layer
 * the level is dropped.
 */
#include "Debug/TestScene.h"

#include "Debug/TestSceneLayer.h"

TestScene::~TestScene() = default;

bool TestScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    _layer = TestSceneLayer::create();
    if (_layer != nullptr) {
        pushContentsLayer(_layer);
    }
    return true;
}

void TestScene::setStackLevel(int level)
{
    if (_layer != nullptr) {
        _layer->setStackLevel(level);
    }
}
