/*
 * Gives both ways of making a scene one setup, initWithSize, where the size, the anchor and the
 * position rule are set together.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create()
{
    return createWithInit<Scene>();
}

Scene* Scene::createWithSize(const Size& size)
{
    auto* scene = new (std::nothrow) Scene();
    if (scene == nullptr) {
        return nullptr;
    }
    if (!scene->initWithSize(size)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init()
{
    // The visible size is read once, at init; a scene made earlier keeps the size it got then.
    return initWithSize(Director::getInstance()->getVisibleSize());
}

bool Scene::initWithSize(const Size& size)
{
    if (!Node::init()) {
        return false;
    }
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    return true;
}

} // namespace engine
