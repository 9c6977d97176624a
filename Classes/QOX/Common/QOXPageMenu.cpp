/*
 * Reads a menu panel from its layout file and turns taps and the back key into actions. While the
 * file is read, onAssignMember binds the menu and the background, and onResolveMenuItemSelector
 * gives the items their handler. A tapped item then reaches actionOfMenuItem, whose tag picks
 * closing, the title or a server page. Closing itself is left to the observer. onEnter and onExit
 * form a pair that registers and drops the touch listener and the key observer, and the slide
 * methods share one action tag so that only one slide runs at a time.
 */
#include "QOX/Common/QOXPageMenu.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXPageMenuLoader.h"
#include "QOX/Common/QOXPageMenuObserver.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "Web/WebScene.h"

#if DH_DEBUG_TOOLS
#include "QOX/Common/QOXPageMenuForDebug.h"
#endif

#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXPageMenu";

// The server pages the menu's items open, by item tag.
const std::map<int, const char*> kPages = {
    {101, "/prof/index"},  {102, "/friend/index"},  {103, "/colle/index"}, {104, "/handover/index"},
    {105, "/help/index"},  {106, "/setting/index"}, {107, "/other/index"}, {109, "/tool/itemList/"},
};

} // namespace

QOXPageMenu::~QOXPageMenu() = default;

CCBCustomLayer* QOXPageMenu::readLayout(const std::string& path, const std::string& className,
                                        engine::NodeLoader* loader)
{
    if (!loader) {
        return nullptr;
    }
    // The panel's loader is registered under the class name the caller passes, which lets a
    // derived panel come through here with its own loader.
    std::map<std::string, engine::NodeLoader*> loaders = {{className, loader}};
    // Without the item loader the file is still read, just with no loader entered under that name.
    if (MenuItemAnimationImageLoader* items = MenuItemAnimationImageLoader::create()) {
        loaders[kItemLoaderName] = items;
    }
    return CCBCustomLayer::createFromCcbi(path, loaders, nullptr, engine::Size::ZERO);
}

QOXPageMenu* QOXPageMenu::createFromCcbi()
{
    return readPanel<QOXPageMenu, QOXPageMenuLoader>(kLayoutFile, kLoaderName);
}

void QOXPageMenu::logWrongRoot(const std::string& path, const std::string& className)
{
    engine::Log::warning(className.c_str(), "the root of " + path + " is of another class");
}

void QOXPageMenu::onEnter()
{
    CCBCustomLayer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan accepts goes no further to the listeners behind; one beside the
    // background is refused and travels on.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return isOnBackground(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    // The test of _keys keeps a panel that is registered already from being added as an observer a
    // second time.
    if (KeyEventHandleLayer* keys = scene ? scene->getHandleLayer() : nullptr; keys && !_keys) {
        keys->addObserver(this);
        // The layer is remembered because the running scene may be another one by the time onExit
        // runs.
        _keys = keys;
    }
}

void QOXPageMenu::onExit()
{
    CCBCustomLayer::onExit();
    if (_keys) {
        // The local reference holds the layer until removeObserver has returned, while the member
        // is given up so that a later onEnter can register again.
        engine::RefPtr<KeyEventHandleLayer> keys = std::move(_keys);
        keys->removeObserver(this);
    }
    // onEnter adds a new listener each time, so the old one has to go here or they would pile up.
    getEventDispatcher()->removeEventListenersForTarget(this);
}

bool QOXPageMenu::isOnBackground(engine::Touch* touch) const
{
    if (!_background || !touch) {
        return false;
    }
    // The background's box is in its parent's space; the touch is taken there too.
    const engine::Node* space = _background->getParent() ? _background->getParent() : this;
    return _background->getBoundingBox().containsPoint(space->convertToNodeSpace(touch->getLocation()));
}

engine::MenuItemHandler QOXPageMenu::onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName)
{
    // Only this selector on the panel itself gets a handler; everything else gets an empty one.
    if (target != this || selectorName != "actionOfMenuItem") {
        return {};
    }
    return [this](engine::Ref* sender) { actionOfMenuItem(sender); };
}

engine::ControlHandler QOXPageMenu::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

bool QOXPageMenu::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // The result tells whether the name belongs to this panel, not whether the node fitted: "Menu"
    // and "Background" return true with whatever node came.
    if (target != this) {
        return false;
    }
    if (memberName == "Menu") {
        MemberBinding::bindOrClear(_menu, node, kTag, memberName);
        return true;
    }
    if (memberName == "Background") {
        MemberBinding::bindOrClear(_background, node, kTag, memberName);
        return true;
    }
    return false;
}

void QOXPageMenu::keyClick(int key)
{
    if (key == 1) {
        close();
    }
}

void QOXPageMenu::actionOfMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (!item) {
        return;
    }
    const int tag = item->getTag();
    // The three special tags are handled before the table. Tag 101, for example, passes them all
    // and opens "/prof/index", while a tag that is not in the table falls through without effect.
    if (tag == kTagClose) {
        close();
        return;
    }
    if (tag == kTagDebug) {
        showDebugItems();
        return;
    }
    if (tag == kTagTitle) {
        auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
        // Outside a menu scene neither the sound nor the loading display starts, since nothing
        // would follow them.
        if (scene) {
            QOXPageLayer::playSEClick();
            Loading::show();
            scene->toTitle(nullptr);
        }
        return;
    }
    if (auto page = kPages.find(tag); page != kPages.end()) {
        changePageWithURL(page->second);
    }
}

void QOXPageMenu::close()
{
    // The panel does not take itself off its parent, so without an observer it stays where it is.
    if (_observer) {
        _observer->closeMenu(this);
    }
}

void QOXPageMenu::changePageWithURL(const std::string& path)
{
    // Stored before the scene is replaced, so the path is in place when the web scene starts.
    WebScene::_accessUrl = path;
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

void QOXPageMenu::showDebugItems()
{
}

QOXPageMenuForDebug* QOXPageMenu::getDebugMenu() const
{
#if DH_DEBUG_TOOLS
    // Both the tag and the class must match. In a build without the debug tools the answer is
    // always null, which makes hideDebugItems do nothing.
    return dynamic_cast<QOXPageMenuForDebug*>(getChildByTag(kTagDebugMenu));
#else
    return nullptr;
#endif
}

void QOXPageMenu::hideDebugItems()
{
    if (getDebugMenu()) {
        slideRight(kDebugSlideSeconds);
    }
}

engine::ActionInterval* QOXPageMenu::createSlideAction(const engine::Vec2& offset, float duration)
{
    // The back-in easing first draws back a little against the direction of the offset before it
    // moves along it.
    engine::ActionInterval* slide = engine::EaseBackIn::create(engine::MoveBy::create(duration, offset));
    if (slide) {
        // slideLeft and slideRight look for this tag to see that a slide is still running.
        slide->setTag(kTagSlideAction);
    }
    return slide;
}

void QOXPageMenu::slideLeft(float duration)
{
    // The move is relative, so a second one on top of the first would carry the panel two widths
    // away instead of one.
    if (getActionByTag(kTagSlideAction)) {
        return;
    }
    runAction(createSlideAction(engine::Vec2(-getContentSize().width, 0.0f), duration));
}

void QOXPageMenu::slideRight(float duration)
{
#if DH_DEBUG_TOOLS
    QOXPageMenuForDebug* debug = getDebugMenu();
    if (getActionByTag(kTagSlideAction) || !debug) {
        return;
    }
    // The callback owns a reference, so the debug panel still exists when the slide ends, even if
    // something else took it off its parent meanwhile.
    engine::RefPtr<QOXPageMenuForDebug> keep(debug);
    engine::Action* slide = engine::Sequence::create(createSlideAction(engine::Vec2(getContentSize().width, 0.0f), duration),
                                                     engine::CallFunc::create([keep] { keep->hide(); }));
    // The tag set in createSlideAction sits on the inner move; the panel runs the sequence around
    // it, which needs the tag itself for getActionByTag to find it.
    slide->setTag(kTagSlideAction);
    runAction(slide);
#else
    (void)duration;
#endif
}
