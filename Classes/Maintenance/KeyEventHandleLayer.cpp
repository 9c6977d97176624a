#include "Maintenance/KeyEventHandleLayer.h"

#include "Core/Platform/PlatformSupport.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/input/EventKeyboard.h"

KeyEventHandleLayer::~KeyEventHandleLayer()
{
    if (_observers != nullptr) {
        _observers->release();
    }
}

bool KeyEventHandleLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    _observers = engine::Array::create();
    _observers->retain();
    registerEventListener();
    return true;
}

void KeyEventHandleLayer::onEnter()
{
    KWLayer::onEnter();
    registerEventListener();
}

void KeyEventHandleLayer::onExit()
{
    removeEventListener();
    KWLayer::onExit();
}

void KeyEventHandleLayer::addObserver(engine::Ref* object)
{
    if (object == nullptr || _observers == nullptr) {
        return;
    }
    _observers->addObject(object);
}

void KeyEventHandleLayer::removeObserver(engine::Ref* object)
{
    if (object == nullptr || _observers == nullptr) {
        return;
    }
    _observers->removeObject(object);
}

engine::Ref* KeyEventHandleLayer::targetObject() const
{
    if (_observers == nullptr) {
        return nullptr;
    }
    for (std::size_t i = _observers->count(); i > 0; --i) {
        engine::Ref* object = _observers->getObjectAtIndex(i - 1);
        if (dynamic_cast<KeyEventHandleLayerObserver*>(object) != nullptr) {
            return object;
        }
    }
    return nullptr;
}

KeyEventHandleLayerObserver* KeyEventHandleLayer::getTargetObserver() const
{
    return dynamic_cast<KeyEventHandleLayerObserver*>(targetObject());
}

void KeyEventHandleLayer::registerEventListener()
{
    setKeyboardEnabled(true);
}

void KeyEventHandleLayer::removeEventListener()
{
    setKeyboardEnabled(false);
}

bool KeyEventHandleLayer::deliverToTarget(int key)
{
    engine::RefPtr<engine::Ref> target(targetObject());
    if (!target) {
        return false;
    }
    dynamic_cast<KeyEventHandleLayerObserver*>(target.get())->keyClick(key);
    return true;
}

void KeyEventHandleLayer::clickedKeyBack()
{
    if (!deliverToTarget(KeyEventHandleLayerObserver::KEY_BACK)) {
        quorel::plugin::PlatformSupport::showDestroyDialog();
    }
}

void KeyEventHandleLayer::clickedKeyMenu()
{
    deliverToTarget(KeyEventHandleLayerObserver::KEY_MENU);
}

void KeyEventHandleLayer::onKeyPressed(engine::KeyCode code, engine::Event*)
{
    switch (code) {
    case engine::KeyCode::Back:
        clickedKeyBack();
        break;
    case engine::KeyCode::Menu:
        clickedKeyMenu();
        break;
    default:
        break;
    }
}
