/*
 * Builds a panel from a page-layout list and the creator's data, and passes its button presses and
 * the back key to a delegate. The setup runs in a fixed order: the list is loaded first, the
 * layout is then filled from it, and the hint strip comes last because its text is read from the
 * list too. The data's overrides are worked into the list's entries before the layout sees them.
 * Touch and key registration is separate from this: it is made on entering the stage and undone on
 * leaving.
 */
#include "Core/Widget/QOXMenuTopLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/QOXCCBPlistCustomLayer.h"
#include "Core/Widget/QOXMenuTopLayerDelegate.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

#include <utility>
#include <vector>

namespace {

constexpr float kHintHeight = 30.0f;
// The tag and kind a menu entry gets when only the creator's data gives it items.
constexpr int kMenuTag = 1000;
constexpr const char* kMenuType = "menu";

// The entry's data as a container of that kind, a new one when the entry has none; null when the
// data is of another kind (nothing can be added to it then).
template <typename T> T* containerOf(QOXPageLayoutPlist::ConfigPlistParam& entry)
{
    // The new container is stored in the entry itself, so what the caller adds to it reaches the
    // layout with that entry.
    if (!entry.data) {
        entry.data = T::create();
    }
    return dynamic_cast<T*>(entry.data);
}

// The values of the dictionary that are dictionaries themselves, in key order.
std::vector<engine::Dictionary*> dictionaryValues(const engine::Dictionary* from)
{
    std::vector<engine::Dictionary*> values;
    for (const std::string& key : from->keys()) {
        if (auto* value = dynamic_cast<engine::Dictionary*>(from->objectForKey(key))) {
            values.push_back(value);
        }
    }
    return values;
}

} // namespace

QOXMenuTopLayer::~QOXMenuTopLayer() = default;

bool QOXMenuTopLayer::init()
{
    return KWLayer::init();
}

void QOXMenuTopLayer::onEnter()
{
    KWLayer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener) {
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegan(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    // The back key comes from the running scene's key layer. Under a scene of another kind the
    // panel registers for no keys, but still takes touches.
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene && scene->getHandleLayer()) {
        _keyLayer = scene->getHandleLayer();
        _keyLayer->addObserver(this);
    }
}

void QOXMenuTopLayer::onExit()
{
    KWLayer::onExit();
    if (_keyLayer) {
        // The key layer holds this panel: keep it alive until the end of this call.
        engine::RefPtr<QOXMenuTopLayer> self(this);
        // Moving the reference out leaves the member empty, so another exit does not unregister
        // again, while the local one keeps the key layer alive through the call.
        engine::RefPtr<KeyEventHandleLayer> keyLayer = std::move(_keyLayer);
        keyLayer->removeObserver(this);
    }
    // Each entering makes a new touch listener, so the old one has to go here or they would pile
    // up.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool QOXMenuTopLayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    if (!_topCustomLayer || !touch) {
        return false;
    }
    // The layout is a child of this panel, so its bounding box is in the panel's coordinates and
    // the touch must be converted to them first. Claiming it keeps it from the listeners below, as
    // the listener swallows.
    return _topCustomLayer->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()));
}

void QOXMenuTopLayer::setup(engine::Dictionary* data)
{
    // Without data no list is made, so initSubLayers adds no layout, yet the hint strip still
    // appears with the default hint.
    makeLayoutPlist(data);
    initSubLayers(data);
    initHintDisplay();
}

void QOXMenuTopLayer::makeLayoutPlist(engine::Dictionary* data)
{
    if (!data) {
        return;
    }
    std::string fileName = DataConverter::toString(data->objectForKey("plist"), "");
    if (fileName.empty()) {
        fileName = getDefaultPlist();
    }
    _pageLayoutPlist = QOXPageLayoutPlist::createWithSetup(fileName);
    if (!_pageLayoutPlist) {
        return;
    }
    // Merged before initSubLayers reads any entry, so the custom values count there as part of the
    // list.
    if (auto* custom = dynamic_cast<engine::Dictionary*>(data->objectForKey("custom"))) {
        _pageLayoutPlist->copyAdditionalData(custom);
    }
}

void QOXMenuTopLayer::initSubLayers(engine::Dictionary* data)
{
    if (!_pageLayoutPlist) {
        return;
    }
    QOXPageLayoutPlist& plist = *_pageLayoutPlist;
    QOXCCBPlistCustomLayer* layer =
        QOXCCBPlistCustomLayer::createFromCcbi(plist.getCcbiPathForKey("ccbi", getDefaultCcbi()));
    if (!layer) {
        return;
    }
    // The panel observes the layout so that its page buttons arrive in actionOfPageButton.
    layer->setObserver(this);
    addChild(layer);
    setTopCustomLayer(layer);

    QOXPageLayoutPlist::ConfigPlistParam text = plist.getTextForKey("text", "");
    QOXPageLayoutPlist::ConfigPlistParam background = plist.getImagePathForKey("bgImage", "", 0);
    QOXPageLayoutPlist::ConfigPlistParam menu = plist.getDataForKey("menu");
    QOXPageLayoutPlist::ConfigPlistParam url = plist.getDataForKey("url");
    if (data) {
        overrideText(text, data->objectForKey("text"));
        // A given picture replaces only the entry's data; the other fields stay as the list set
        // them.
        if (engine::Ref* image = data->objectForKey("bgImage")) {
            background.data = image;
        }
        overrideMenu(menu, data->objectForKey("menu"));
        overrideUrl(url, data->objectForKey("url"));
        if (auto* badges = dynamic_cast<engine::Dictionary*>(data->objectForKey("badge"))) {
            // Badges do not join the entries below: the data's badges go to the layout at once,
            // together with the list's own badge dictionary, or null when the list has none.
            layer->setupBadge(badges, dynamic_cast<engine::Dictionary*>(plist.getDataForKey("badge").data));
        }
    }
    // This comes after all the overrides, since the layout is filled from the entries as they
    // stand now.
    for (const QOXPageLayoutPlist::ConfigPlistParam* entry : {&text, &background, &menu, &url}) {
        layer->setupPlistParam(*entry);
    }
}

void QOXMenuTopLayer::overrideText(QOXPageLayoutPlist::ConfigPlistParam& text, engine::Ref* value)
{
    if (auto* given = dynamic_cast<engine::String*>(value)) {
        text.data = given;
        return;
    }
    // A dictionary offers several texts, of which one is picked at random on each setup. A value
    // of any other kind leaves the list's text as it is.
    if (auto* choices = dynamic_cast<engine::Dictionary*>(value)) {
        text.data = choices->randomObject();
    }
}

void QOXMenuTopLayer::overrideMenu(QOXPageLayoutPlist::ConfigPlistParam& menu, engine::Ref* value)
{
    auto* items = dynamic_cast<engine::Dictionary*>(value);
    if (!items || items->count() == 0) {
        return;
    }
    // An entry without a type is one the list did not describe, so it gets the tag and kind that
    // tell the layout what to fill.
    if (menu.type.empty()) {
        menu.tag = kMenuTag;
        menu.type = kMenuType;
    }
    auto* list = containerOf<engine::Array>(menu);
    if (!list) {
        return;
    }
    // The data's items are added after the list's own and replace none: two in the list and three
    // in the data make five.
    for (engine::Dictionary* item : dictionaryValues(items)) {
        list->addObject(item);
    }
}

void QOXMenuTopLayer::overrideUrl(QOXPageLayoutPlist::ConfigPlistParam& url, engine::Ref* value)
{
    auto* links = dynamic_cast<engine::Dictionary*>(value);
    if (!links || links->count() == 0) {
        return;
    }
    auto* table = containerOf<engine::Dictionary>(url);
    if (!table) {
        return;
    }
    for (engine::Dictionary* link : dictionaryValues(links)) {
        if (engine::Ref* target = link->objectForKey("data")) {
            // The key is the tag as text, the form actionOfPageButton also uses for its lookup. A
            // link with tag "5" sets the target under "5", replacing one already there; a link
            // without "data" is skipped.
            table->setObject(target, DataConverter::toString(link->objectForKey("tag"), ""));
        }
    }
}

void QOXMenuTopLayer::initHintDisplay()
{
    QOXPageHintDisplay* hint = QOXPageHintDisplay::create();
    if (!hint) {
        return;
    }
    hint->setContentSize(engine::Size(getContentSize().width, kHintHeight));
    hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
    addChild(hint);
    const std::string text =
        _pageLayoutPlist ? _pageLayoutPlist->getTextForKey("hint", getDefaultHint()).data2text() : getDefaultHint();
    hint->setTextList({text});
    hint->startAnimation();
}

void QOXMenuTopLayer::actionOfPageButton(engine::Ref* sender, int tag)
{
    (void)sender;
    if (!_pageLayoutPlist) {
        return;
    }
    const std::string url = _pageLayoutPlist->getUrlForKey(std::to_string(tag));
    if (_delegate) {
        _delegate->onPressButtonOfMenuTop(url);
    }
}

void QOXMenuTopLayer::keyClick(int key)
{
    if (key != KEY_BACK || !_delegate) {
        return;
    }
    _delegate->onPressCloseOfMenuTop();
}
