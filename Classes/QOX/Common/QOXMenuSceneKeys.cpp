#include "QOX/Common/QOXMenuSceneKeys.h"

#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/director/Director.h"

#include <utility>

QOXMenuSceneKeys::QOXMenuSceneKeys() = default;

QOXMenuSceneKeys::~QOXMenuSceneKeys() = default;

void QOXMenuSceneKeys::observe(engine::Ref* observer)
{
    if (_keys || observer == nullptr) {
        return;
    }
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr;
    if (keys == nullptr) {
        return;
    }
    keys->addObserver(observer);
    _keys = keys;
}

void QOXMenuSceneKeys::release(engine::Ref* observer)
{
    if (!_keys) {
        return;
    }
    // The key layer may hold the last reference to the observer: it stays alive until the end of
    // this call.
    engine::RefPtr<engine::Ref> keep(observer);
    engine::RefPtr<KeyEventHandleLayer> keys = std::move(_keys);
    _keys.reset();
    keys->removeObserver(observer);
}
