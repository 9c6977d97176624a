#include "Title/LaunchImageScene.h"

#include "Core/Scene/SceneManager.h"

#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

LaunchImageScene::~LaunchImageScene() = default;

bool LaunchImageScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    engine::Size visible = getVisibleSize();
    if (engine::LayerColor* white =
            engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height)) {
        addChild(white);
    }
    engine::Sprite* picture = engine::Sprite::create(kImage);
    if (picture == nullptr) {
        picture = engine::Sprite::create();
    }
    picture->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    addChild(picture);
    return true;
}

void LaunchImageScene::onEnter()
{
    KWScene::onEnter();
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(LaunchImageScene::transitionNextScene), SHOW_SECONDS);
}

void LaunchImageScene::transitionNextScene(float)
{
    SceneManager::sharedManager()->replace(scene_def::SCENE_LOGO, scene_def::TRANSITION_FADE_WHITE, 0.5f);
}
