/*
 * Supplies the defaults that contents layers inherit: empty hooks, a running flag that starts
 * false, and message boxes. Both ways of opening a box end in displayAlert, which builds the box
 * and hangs it on a parent node.
 */
#include "Core/Scene/KWLayer.h"

#include "Core/Scene/KWTypeName.h"
#include "Core/Widget/KWAlertLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <typeinfo>
#include <utility>

bool KWLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _layerRunning = false;
    return true;
}

void KWLayer::suspend()
{
}

void KWLayer::handleOpenURL(std::string)
{
}

engine::Vec2 KWLayer::center() const
{
    const engine::Size& size = getContentSize();
    return engine::Vec2(size.width * 0.5f, size.height * 0.5f);
}

void KWLayer::pressEmpty(engine::Ref*, engine::Control::EventType)
{
}

// The target is checked before the box is made, because the button's callback is a member function
// that needs an object to run on.
KWAlertLayer* KWLayer::displayAlert(engine::Node* parent, engine::Ref* target, AlertCallback callback,
                                    std::string message, std::string okCaption)
{
    if (parent == nullptr || target == nullptr) {
        return nullptr;
    }
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), target, callback);
    if (alert == nullptr) {
        return nullptr;
    }
    if (!okCaption.empty()) {
        alert->setButtonStringToYes(okCaption.c_str());
    }
    parent->addChild(alert);
    return alert;
}

KWAlertLayer* KWLayer::displayAlertToScene(engine::Ref* target, AlertCallback callback, std::string message,
                                           std::string okCaption)
{
    // Looked up on each call, so the box goes to the scene running now, which need not be the one
    // managing this layer.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return displayAlert(scene, target, callback, std::move(message), std::move(okCaption));
}

std::string KWLayer::getDumpClassName() const
{
    return KWTypeName::of(typeid(*this));
}
