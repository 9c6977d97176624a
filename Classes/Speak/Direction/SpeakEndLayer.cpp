/*
 * Shows the menu after a story and turns a tap on an item into a call on the observer.
 * createFromCcbi builds the layer from its layout, setup enables the items the script has a URL
 * for, and the layout's selector resolves to actionOfMenuItem, which picks the operation by the
 * item's tag. The items do nothing until setObserver has been called. The touch listener lives
 * from onEnter to onExit.
 */
#include "Speak/Direction/SpeakEndLayer.h"

#include "Core/Layout/SelectorTable.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Speak/Direction/SpeakData.h"
#include "Speak/Direction/SpeakEndLayerLoader.h"
#include "Speak/Direction/SpeakEndLayerObserver.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <map>

namespace {

constexpr const char* kTag = "SpeakEndLayer";

// The cast gives null both for a missing child and for a child that is no menu item, so either
// case ends in the log line and changes nothing in the menu.
void enableItem(engine::Menu* menu, int tag)
{
    if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag))) {
        item->setEnabled(true);
        return;
    }
    engine::Log::warning(kTag, "the end menu has no item " + std::to_string(tag));
}

} // namespace

SpeakEndLayer::~SpeakEndLayer()
{
    _observer = nullptr;
}

SpeakEndLayer* SpeakEndLayer::createFromCcbi()
{
    SpeakEndLayerLoader* layerLoader = SpeakEndLayerLoader::create();
    MenuItemAnimationImageLoader* itemLoader = MenuItemAnimationImageLoader::create();
    if (layerLoader == nullptr || itemLoader == nullptr) {
        return nullptr;
    }
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kClassName, layerLoader},
        {kMenuItemClassName, itemLoader},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    auto* layer = dynamic_cast<SpeakEndLayer*>(root);
    // Only a root that was read but has another class is logged here; a null root passes through
    // as null.
    if (root != nullptr && layer == nullptr) {
        engine::Log::error(kTag, std::string("the root of ") + kLayoutFile + " is of another class");
    }
    return layer;
}

void SpeakEndLayer::setup(SpeakData* data)
{
    if (data != nullptr) {
        setupMenu(data);
    }
}

void SpeakEndLayer::setupMenu(SpeakData* data)
{
    engine::Menu* menu = getMenu();
    // Null data returns quietly, while a layout without the menu is worth a log line, because then
    // no item can be enabled.
    if (data == nullptr || menu == nullptr) {
        if (menu == nullptr) {
            engine::Log::warning(kTag, "the end menu's layout has no menu; its items stay as they are");
        }
        return;
    }
    if (!data->getPrevUrl().empty()) {
        enableItem(menu, kTagPrev);
    }
    if (!data->getNextUrl().empty()) {
        enableItem(menu, kTagNext);
    }
}

engine::Menu* SpeakEndLayer::getMenu() const
{
    return dynamic_cast<engine::Menu*>(getChildByTag(kTagMenu));
}

engine::MenuItemHandler SpeakEndLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName)
{
    // Only selectors aimed at this layer are resolved; any other target gets an empty handler.
    if (target != this) {
        return {};
    }
    return SelectorTable::menuItem(this, {{"actionOfMenuItem", &SpeakEndLayer::actionOfMenuItem}}, selectorName);
}

engine::ControlHandler SpeakEndLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    (void)target;
    (void)selectorName;
    return {};
}

void SpeakEndLayer::actionOfMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (_observer == nullptr || item == nullptr) {
        return;
    }
    // Tag 103, for instance, reaches prev(); a tag outside 101 to 104 is ignored.
    switch (item->getTag()) {
    case kTagAgain:
        _observer->again();
        break;
    case kTagEnd:
        _observer->end();
        break;
    case kTagPrev:
        _observer->prev();
        break;
    case kTagNext:
        _observer->next();
        break;
    default:
        break;
    }
}

void SpeakEndLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // Each entry adds a new listener, so onExit has to remove it; otherwise a layer entered twice
    // would hear every touch twice.
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        listener->setSwallowTouches(false);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void SpeakEndLayer::onExit()
{
    CCBCustomLayer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool SpeakEndLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (touch == nullptr) {
        return false;
    }
    // The box is in the parent's space, where the layer stands.
    const engine::Node* parent = getParent();
    const engine::Vec2 point =
        parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    // Only the box is tested, not visibility, so whoever hides the layer has to shrink it as well
    // if it should stop claiming touches.
    return getBoundingBox().containsPoint(point);
}
