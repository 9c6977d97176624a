/*
 * Builds the logo in init, then lets update add up frame time and, once past the limit, stop
 * itself and request the notice scene.
 */
#include "Title/LogoScene.h"

#include "Core/Scene/SceneManager.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/TimeTolerance.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/Sprite.h"

LogoScene::~LogoScene() = default;

bool LogoScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    addWhiteBackdrop();
    engine::String* path = ResourcesManager::makeFileUrl("phtml/img/swf/common", "logo.png");
    // A null path skips the load, and a failed load gives null as well; both end in the empty
    // sprite below.
    engine::Sprite* logo = path != nullptr ? engine::Sprite::create(path->getString()) : nullptr;
    if (logo == nullptr) {
        logo = engine::Sprite::create();
    }
    logo->setScale(0.3f);
    logo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    logo->setPosition(getVisibleCenter());
    addChild(logo);
    return true;
}

void LogoScene::onEnter()
{
    KWScene::onEnter();
    scheduleUpdate();
}

void LogoScene::update(float dt)
{
    KWScene::update(dt);
    _elapsed += dt;
    // "More than" the time shown: a sum that only rounds past it does not count.
    if (_elapsed <= SHOW_SECONDS + engine::TimeTolerance::SECONDS) {
        return;
    }
    // Stopping the updates first keeps the replace request to one, even if the scene runs on
    // during the fade.
    unscheduleUpdate();
    SceneManager::sharedManager()->replace(scene_def::SCENE_ATTENTION, scene_def::TRANSITION_FADE_WHITE, 0.5f);
}
