/*
 * Carries out the work the menus' dialogs have in common: reading a layout, binding its members,
 * filling the button menu, claiming touches and swapping modal layers. The reader hands in members
 * through assign first, because the menu and frame-only touch steps depend on the nodes bound
 * there. Filling a menu then runs in a fixed order: old children out, items in, the caller's hook,
 * centring, and last the alignment. The static helpers keep no state and work on the nodes or
 * scene they are given.
 */
#include "QOX/Common/QOXDialogParts.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "QOX/Common/QOXInfoDialog.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <map>
#include <utility>
#include <vector>

bool QOXDialogParts::assign(const std::string& name, engine::Node* node, const char* logTag)
{
    if (name == kMenuNodeName) {
        // Taken without a cast, since any kind of node can hold the menu.
        _menuNode = node;
        return true;
    }
    if (name == kBGColorName) {
        MemberBinding::bindAs(_bgColor, node, logTag, name);
        return true;
    }
    if (name == kBGFrameName) {
        MemberBinding::bindAs(_bgFrame, node, logTag, name);
        return true;
    }
    return false;
}

// A null result means the menu node still has its earlier children. A list without a single menu
// item is different: it replaces them with an empty menu and leaves itemCount at 0.
engine::Menu* QOXDialogParts::fillMenu(engine::Array* items, const PressHandler& onPress, const Hook& afterFilling,
                                       int& itemCount) const
{
    itemCount = 0;
    if (items == nullptr || items->count() == 0 || !_menuNode) {
        return nullptr;
    }
    // Made before the old children are removed, so a failed create leaves the earlier buttons in
    // place.
    engine::Menu* menu = engine::Menu::create();
    if (menu == nullptr) {
        return nullptr;
    }
    _menuNode->removeAllChildren();
    _menuNode->addChild(menu);
    for (engine::Ref* element : *items) {
        auto* item = dynamic_cast<engine::MenuItem*>(element);
        if (item == nullptr) {
            continue;
        }
        // The handler is copied into each item, so it outlives this call. The item itself is
        // captured as a plain pointer, because a retaining capture inside its own callback would
        // keep it alive in a cycle.
        item->setCallback([onPress, item](engine::Ref*) {
            if (onPress) {
                onPress(item);
            }
        });
        // An item handed over a second time leaves the menu it was in.
        item->removeFromParent();
        menu->addChild(item);
        ++itemCount;
    }
    // Runs with the items in the menu but before the node's size is read below, so a hook that
    // resizes the menu node still gets a centred menu. The items are not aligned yet at this
    // point.
    if (afterFilling) {
        afterFilling();
    }
    menu->setTag(kMenuTag);
    const engine::Size& area = _menuNode->getContentSize();
    menu->setPosition(engine::Vec2(area.width / 2.0f, area.height / 2.0f));
    return menu;
}

engine::Menu* QOXDialogParts::setupMenuItems(engine::Array* items, float padding, const PressHandler& onPress,
                                             const Hook& afterFilling) const
{
    int count = 0;
    engine::Menu* menu = fillMenu(items, onPress, afterFilling, count);
    if (menu == nullptr) {
        return nullptr;
    }
    // Rows are counted by the items the menu holds, so skipped elements leave no empty places; a
    // column count below 1 cannot make rows and keeps the one row.
    if (_columnCount >= 1 && count > _columnCount) {
        // Holds one entry per row, the number of items in it: 5 items at 2 columns give {2, 2, 1},
        // and 4 items give {2, 2} with no rest row. Exactly 2 items do not come here and stay in
        // one row.
        std::vector<int> rows(static_cast<std::size_t>(count / _columnCount), _columnCount);
        if (count % _columnCount != 0) {
            rows.push_back(count % _columnCount);
        }
        menu->alignItemsInColumns(rows);
    } else if (count > 0) {
        menu->alignItemsHorizontallyWithPadding(padding);
    }
    return menu;
}

engine::Menu* QOXDialogParts::setupMenuItemsInOneRow(engine::Array* items, float padding,
                                                     const PressHandler& onPress) const
{
    int count = 0;
    // The empty hook is skipped by fillMenu, so no layout step runs on this path.
    engine::Menu* menu = fillMenu(items, onPress, {}, count);
    if (menu != nullptr && count > 0) {
        menu->alignItemsHorizontallyWithPadding(padding);
    }
    return menu;
}

engine::Menu* QOXDialogParts::getMenu() const
{
    // Looked up by tag each time instead of being stored, so a menu node that was replaced or
    // emptied cannot leave an old menu behind.
    return _menuNode ? dynamic_cast<engine::Menu*>(_menuNode->getChildByTag(kMenuTag)) : nullptr;
}

void QOXDialogParts::setMenuContentsArea(const engine::Size& size) const
{
    if (_menuNode) {
        _menuNode->setContentSize(size);
    }
}

bool QOXDialogParts::acceptsTouch(const engine::Touch* touch) const
{
    // With the frame-only setting on and no frame bound, isOnNode answers false and no touch is
    // taken.
    return !_onlyOnFrame || isOnNode(_bgFrame.get(), touch);
}

bool QOXDialogParts::isOnNode(const engine::Node* node, const engine::Touch* touch)
{
    if (node == nullptr || touch == nullptr) {
        return false;
    }
    // A bounding box is given in the space of the node's parent, so the touch must be converted
    // there and not into the node's own space. A node without a parent is compared with the touch
    // location as it is.
    const engine::Node* space = node->getParent();
    const engine::Vec2 point =
        space != nullptr ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return node->getBoundingBox().containsPoint(point);
}

void QOXDialogParts::listenForTouches(engine::Node* owner, std::function<bool(const engine::Touch*)> accepts)
{
    engine::EventDispatcher* dispatcher = owner != nullptr ? owner->getEventDispatcher() : nullptr;
    auto* listener = dispatcher != nullptr ? engine::EventListenerTouchOneByOne::create() : nullptr;
    if (listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(true);
    // Swallowing applies to touches claimed here, so one that is declined can still reach what
    // lies beneath. An empty test declines every touch.
    listener->onTouchBegan = [accepts = std::move(accepts)](engine::Touch* touch, engine::Event*) {
        return accepts && accepts(touch);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, owner);
}

void QOXDialogParts::stopListening(engine::Node* owner)
{
    if (engine::EventDispatcher* dispatcher = owner != nullptr ? owner->getEventDispatcher() : nullptr) {
        dispatcher->removeEventListenersForTarget(owner);
    }
}

void QOXDialogParts::expandAroundMiddle(engine::Node* container, engine::Scale9Sprite* frame, float dh)
{
    if (container == nullptr) {
        return;
    }
    // Read before the container grows, so children are sorted by the old middle. At height 200 and
    // dh 40 the middle is 100: a child at 150 goes to 170, one at 50 to 30, and one at 100 stays.
    const float half = container->getContentSize().height / 2.0f;
    for (engine::Node* child : container->getChildren()) {
        // The frame is stretched and not moved. A null frame matches no child, so it is not
        // dereferenced here.
        if (child == frame) {
            const engine::Size size = frame->getPreferredSize();
            frame->setPreferredSize(engine::Size(size.width, size.height + dh));
            continue;
        }
        const float y = child->getPosition().y;
        if (y > half) {
            child->setPosition(child->getPosition() + engine::Vec2(0.0f, dh / 2.0f));
        } else if (y < half) {
            child->setPosition(child->getPosition() - engine::Vec2(0.0f, dh / 2.0f));
        }
    }
    const engine::Size size = container->getContentSize();
    container->setContentSize(engine::Size(size.width, size.height + dh));
    container->setPosition(container->getPosition() + engine::Vec2(0.0f, dh / 2.0f));
}

void QOXDialogParts::dismissRunningModal()
{
    // The cast also gives null when no scene is running.
    if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->dismissModalLayer();
    }
}

QOXInfoDialog* QOXDialogParts::makeInfoDialog(const std::string& layout, QOXInfoDialogObserver* observer,
                                              const std::string& text, engine::Array* items, float menuHeight)
{
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(layout);
    if (dialog == nullptr) {
        return nullptr;
    }
    dialog->setObserver(observer);
    dialog->setToHandleTouchOnlyOnFrame(true);
    // Must come before the buttons go in, because filling centres the menu by this size: a height
    // of 120 puts it at y 60. The layout's width is kept.
    if (menuHeight > 0.0f && dialog->getMenuNode() != nullptr) {
        dialog->setMenuContentsArea(engine::Size(dialog->getMenuNode()->getContentSize().width, menuHeight));
    }
    dialog->setupText(text);
    dialog->setupMenuItems(items);
    return dialog;
}

void QOXDialogParts::showInPlaceOfModal(KWScene* scene, engine::Node* content, unsigned char opacity)
{
    // Without a scene no modal is made, so both failures leave through the same return with the
    // shown modal untouched.
    ModalCloseInTapLayer* modal = scene != nullptr ? ModalCloseInTapLayer::create() : nullptr;
    if (modal == nullptr) {
        return;
    }
    modal->setCloseButtonEnable(false);
    modal->setBGColor(engine::Color3B::BLACK, opacity);
    modal->addContentsNode(content);
    scene->dismissAndDisplayModalLayer(modal);
}

CCBCustomLayer* QOXDialogParts::readLayout(const std::string& path, const char* className, engine::NodeLoader* loader,
                                           bool withSharpShadowLabel,
                                           const std::map<std::string, engine::NodeLoader*>& otherLoaders)
{
    // A copy, so the caller's map stays unchanged. The dialog's own loader replaces an entry under
    // the same class name, while emplace below keeps a label loader the caller has already
    // supplied.
    std::map<std::string, engine::NodeLoader*> loaders = otherLoaders;
    loaders[className] = loader;
    if (withSharpShadowLabel) {
        loaders.emplace(kSharpShadowLabelName, CCBLabelTTFSharpShadowLoader::create());
    }
    // Without the file, CCBCustomLayer has said so already.
    return CCBCustomLayer::createFromCcbi(path, loaders, nullptr, engine::Size::ZERO);
}

// Called by readLayoutAs only when a root was read but failed the cast, so a file that did not
// load is not logged twice.
void QOXDialogParts::logRootOfOtherClass(const std::string& path, const char* className)
{
    engine::Log::warning(className, "the root of " + path + " is not a " + className);
}
