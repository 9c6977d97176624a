#include "Maintenance/KeyEventHandleSupport.h"

#include "Core/Scene/KWScene.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/director/Director.h"

namespace {

KeyEventHandleLayer* keysOf(engine::Node* node)
{
    auto* scene = dynamic_cast<KWScene*>(node);
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

KeyEventHandleLayer* keysOfRunningScene()
{
    return keysOf(engine::Director::getInstance()->getRunningScene());
}

} // namespace

bool KeyEventHandleSupport::observeRunningScene(engine::Ref* object)
{
    KeyEventHandleLayer* keys = keysOfRunningScene();
    if (keys == nullptr) {
        return false;
    }
    keys->addObserver(object);
    return true;
}

void KeyEventHandleSupport::stopObserving(engine::Ref* object, engine::Node* node)
{
    for (engine::Node* up = node; up != nullptr; up = up->getParent()) {
        if (KeyEventHandleLayer* keys = keysOf(up)) {
            keys->removeObserver(object);
        }
    }
    if (KeyEventHandleLayer* keys = keysOfRunningScene()) {
        keys->removeObserver(object);
    }
}
