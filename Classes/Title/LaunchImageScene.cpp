/*
 * Puts the launch picture up in init and, once entered, uses a single timer to ask the scene
 * manager for the logo scene.
 */
#include "Title/LaunchImageScene.h"

#include "Core/Scene/SceneManager.h"

#include "engine/scene/Sprite.h"

LaunchImageScene::~LaunchImageScene() = default;

bool LaunchImageScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    addWhiteBackdrop();
    engine::Sprite* picture = engine::Sprite::create(kImage);
    // A picture that cannot be loaded gives null; the empty sprite keeps the calls below working.
    if (picture == nullptr) {
        picture = engine::Sprite::create();
    }
    picture->setPosition(getVisibleCenter());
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
