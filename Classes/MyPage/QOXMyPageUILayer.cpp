/*
 * Draws the home page's buttons, icons, marquee and banner board from the page's data source, and
 * slides them out of sight when the page has been left alone. The setup pass matches server
 * entries to layout nodes by tag, then arms a one-shot timer that ends in hide. Hiding and coming
 * back are each a timeline plus a matching move of the banner board, with one flag that records
 * which of the two states holds. A button press goes the other way: the item's tag looks up its
 * link in the page's current model, and the link decides between a native action, the banner list,
 * the garden editor and a page change. The marquee node's content is made on entering the stage,
 * so a setup before that leaves the marquee out.
 */
#include "MyPage/QOXMyPageUILayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSONConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Scene/KWScene.h"
#include "Core/Url/QOXURLConverter.h"
#include "Core/Url/QOXURLTransition.h"
#include "Core/Widget/MarqueeLayer.h"
#include "Core/Widget/MenuItemAnimationImage.h"
#include "Core/Widget/MenuItemAnimationImageLoader.h"
#include "Core/Widget/QOXBannerBoard.h"
#include "Core/Widget/QOXBannerList.h"
#include "MyPage/QOXMyPageDataSource.h"
#include "MyPage/QOXMyPageLayer.h"
#include "MyPage/QOXMyPageUILayerLoader.h"
#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionGenerator.h"

#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"

#include <charconv>
#include <map>

namespace {

constexpr const char* kTag = "QOXMyPageUILayer";
// The wait before hiding and the wait before arming it again have separate keys: arming the hide
// drops just the first, while cancelling drops both.
constexpr const char* kHideKey = "QOXMyPageUILayer.hide";
constexpr const char* kReRegisterKey = "QOXMyPageUILayer.reRegister";
// Above the button's own pictures; found again when a later reply changes the count.
constexpr int kBadgeTag = 1421;

// The value the reply gave under the key: null when the key is missing or holds the marker of a
// member the server left out, so that no conversion reads that marker as 0.
engine::Ref* given(engine::Dictionary* parameters, const char* key)
{
    // A null dictionary gives null too, so callers can pass on the result of a failed cast
    // unchecked. Callers read null as "leave what the layout has".
    engine::Ref* value = parameters != nullptr ? parameters->objectForKey(key) : nullptr;
    auto* text = dynamic_cast<engine::String*>(value);
    if (text != nullptr && text->getString() == KWJSONConverter::kDefaultMarker) {
        return nullptr;
    }
    return value;
}

// A button's "visible": only the empty text, "0" and "false" hide it.
bool isShownText(const std::string& text)
{
    // The comparison is exact, so "1", "2" and "False" all show the button.
    return !(text.empty() || text == "0" || text == "false");
}

// The tag a member name stands for; nothing for a name that is not a whole number.
bool tagOf(const std::string& name, int& tag)
{
    const char* end = name.data() + name.size();
    // from_chars takes no leading space or plus sign and reports overflow as an error. "12" gives
    // 12; "12a" stops at the "a", before the end, and is refused, as is the empty name. The tag
    // may be written even when the result is false, so use it only after true.
    auto [stop, error] = std::from_chars(name.data(), end, tag);
    return error == std::errc() && stop == end && !name.empty();
}

void multiplyScale(engine::Node* node, float factor)
{
    // The factor applies to the scale the node has now, not to 1: a node at 0.8 with a factor of
    // 0.5 ends at 0.4. Each axis keeps its own scale, so a stretched or mirrored node stays so.
    node->setScaleX(node->getScaleX() * factor);
    node->setScaleY(node->getScaleY() * factor);
}

} // namespace

QOXMyPageUILayer::~QOXMyPageUILayer() = default;

// Null when the layout gives no root, or when its root is of another class; the second case is
// logged. The loader names must match the class names in the layout, as they decide which loader
// builds a node.
QOXMyPageUILayer* QOXMyPageUILayer::createFromCcbi()
{
    const std::map<std::string, engine::NodeLoader*> loaders = {
        {kLoaderName, QOXMyPageUILayerLoader::create()},
        {kButtonLoaderName, MenuItemAnimationImageLoader::create()},
    };
    CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(kLayoutFile, loaders, nullptr, engine::Size::ZERO);
    auto* layer = dynamic_cast<QOXMyPageUILayer*>(root);
    if (root != nullptr && layer == nullptr) {
        engine::Log::warning(kTag, std::string("the root of ") + kLayoutFile + " is not a " + kLoaderName);
        return nullptr;
    }
    if (layer != nullptr && layer->getCCBAnimationManager() != nullptr) {
        layer->getCCBAnimationManager()->setDelegate(layer);
    }
    return layer;
}

bool QOXMyPageUILayer::init()
{
    return CCBCustomLayer::init();
}

void QOXMyPageUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // Leaving the stage took the delegate off the manager; back on it, the timelines report again.
    if (engine::AnimationManager* manager = getCCBAnimationManager()) {
        manager->setDelegate(this);
    }
    // Made once, on the first entry. Later entries skip the whole block, so a marquee already
    // showing is not hidden again. Until texts arrive the node stays invisible.
    if (_marqueeNode && !_marquee) {
        if (MarqueeLayer* marquee = MarqueeLayer::create()) {
            _marquee = marquee;
            _marqueeNode->addChild(marquee);
        }
        _marqueeNode->setVisible(false);
    }
}

// The layout loader offers each named node here. Names meant for another target are turned down
// with false; the two listed ones are bound to the retained fields that the setup methods test
// before use.
bool QOXMyPageUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {{"Menu", &_menu}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"MarqueeNode", &_marqueeNode}};
    return MemberBinding::bindListed(memberName, node, kTag, menus, nodes);
}

engine::MenuItemHandler QOXMyPageUILayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::menuItem(this, {{"actionOfMenuItem", &QOXMyPageUILayer::actionOfMenuItem}}, selectorName);
}

// This layer has no control handlers of its own, so every lookup gets an empty one.
engine::ControlHandler QOXMyPageUILayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    (void)target;
    (void)selectorName;
    return {};
}

void QOXMyPageUILayer::completedAnimationSequenceNamed(const char* name)
{
    completedAnimationSequenceNamed(name, this);
}

void QOXMyPageUILayer::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // Nothing in this layer reacts to the end of a timeline; the report travels up to an ancestor
    // such as the page, which waits for the end of "appear" to take touches again.
    KWCCBAnimationManagerDelegate::passToAncestor(this, name, node);
}

// ---- set-up from the model ------------------------------------------------------------------

void QOXMyPageUILayer::setup(QOXMyPageDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    // The order matters at one point: the marquee must come before the banner board, because the
    // board's height depends on whether the marquee timeline is running.
    setupButtons(dataSource->getButtons());
    setupIcons(dataSource->getIcons());
    setupMarquee(dataSource->getMarqueeText());
    updateBannerBoard(dataSource->getBanners());
    // The flag does not stop the timer from being armed. It is tested in canAction when the timer
    // fires, so a page without the flag keeps retrying and never slides away.
    _uiAction = dataSource->getUIActionFlg();
    registerActionOfHide();
}

void QOXMyPageUILayer::setupButtons(engine::Dictionary* buttons)
{
    if (buttons == nullptr) {
        return;
    }
    for (const std::string& key : buttons->keys()) {
        int tag = 0;
        auto* parameters = dynamic_cast<engine::Dictionary*>(buttons->objectForKey(key));
        // An entry with a name that is no tag, or a value that is no dictionary, is skipped and
        // the rest still apply.
        if (!tagOf(key, tag) || parameters == nullptr) {
            continue;
        }
        // One tag can name two things: a button inside the menu and a companion node directly
        // under this layer. The button has to be updated first, since updateNode copies its
        // position and visibility.
        if (_menu) {
            if (auto* button = dynamic_cast<MenuItemAnimationImage*>(_menu->getChildByTag(tag))) {
                updateButton(button, parameters);
            }
        }
        if (engine::Node* node = getChildByTag(tag)) {
            updateNode(node, parameters);
        }
    }
}

void QOXMyPageUILayer::updateButton(MenuItemAnimationImage* button, engine::Dictionary* parameters)
{
    if (button == nullptr || parameters == nullptr) {
        return;
    }
    // Without a "visible" entry the button keeps its present state, unlike an icon, which is then
    // hidden.
    if (engine::Ref* visible = given(parameters, "visible")) {
        button->setVisible(isShownText(DataConverter::toString(visible, "")));
    }
    // A hidden button skips the rest, so its picture, place, badge and scale stay as they were.
    if (!button->isVisible()) {
        return;
    }
    // All three states get the same full picture, so a pressed or disabled button does not fall
    // back to the layout's artwork. With no usable picture the layout's frames remain.
    if (engine::Texture2D* texture = textureOfPath(given(parameters, "path"))) {
        const engine::Rect whole(engine::Vec2::ZERO, texture->getContentSize());
        button->setNormalSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
        button->setSelectedSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
        button->setDisabledSpriteFrame(engine::SpriteFrame::createWithTexture(texture, whole));
    }
    updatePos(button, parameters);
    // A count of 0 is not the same as a missing one: 0 removes an earlier badge, a missing count
    // leaves it. The badge follows the picture because it is placed by the button's content size.
    if (engine::Ref* badge = given(parameters, "badge")) {
        updateBadge(button, DataConverter::toInt(badge, 0));
    }
    if (engine::Ref* scale = given(parameters, "scale")) {
        multiplyScale(button, DataConverter::toFloat(scale, 1.0f));
        // The button also holds an original scale of its own, which has to follow the new one or
        // the two would disagree.
        button->setOriginalScale(button->getScaleX(), button->getScaleY());
    }
}

void QOXMyPageUILayer::updateNode(engine::Node* node, engine::Dictionary* parameters)
{
    if (node == nullptr) {
        return;
    }
    // The companion has no say in its own visibility: without a menu, without a button of the same
    // tag, or with that button hidden, it is hidden too.
    engine::Node* button = _menu ? _menu->getChildByTag(node->getTag()) : nullptr;
    if (button == nullptr || !button->isVisible()) {
        node->setVisible(false);
        return;
    }
    if (engine::Ref* text = given(parameters, "text")) {
        if (auto* label = dynamic_cast<engine::Label*>(node->getChildByTag(kCaptionLabelTag))) {
            label->setString(DataConverter::toString(text, ""));
        }
    }
    if (engine::Ref* scale = given(parameters, "scale")) {
        multiplyScale(node, DataConverter::toFloat(scale, 1.0f));
    }
    node->setPosition(button->getPosition());
    // Needed for a node that an earlier reply hid and whose button is back.
    node->setVisible(button->isVisible());
}

void QOXMyPageUILayer::setupIcons(engine::Dictionary* icons)
{
    if (icons == nullptr) {
        return;
    }
    for (const std::string& key : icons->keys()) {
        int tag = 0;
        if (!tagOf(key, tag)) {
            continue;
        }
        // Icons are sprites directly under this layer, not in the menu. One that the reply does
        // not list keeps the layout's state.
        if (auto* icon = dynamic_cast<engine::Sprite*>(getChildByTag(tag))) {
            updateIcon(icon, dynamic_cast<engine::Dictionary*>(icons->objectForKey(key)));
        }
    }
}

void QOXMyPageUILayer::updateIcon(engine::Sprite* icon, engine::Dictionary* parameters)
{
    if (icon == nullptr) {
        return;
    }
    // The marker of a left-out "visible" reads false as well: a listed icon shows only when asked.
    icon->setVisible(
        DataConverter::toBool(parameters != nullptr ? parameters->objectForKey("visible") : nullptr, false));
    if (!icon->isVisible()) {
        return;
    }
    if (engine::Texture2D* texture = textureOfPath(given(parameters, "path"))) {
        icon->setTexture(texture);
        // A sprite goes on showing its old rectangle after a texture change, so a picture of
        // another size would be cut off or overrun without this.
        icon->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    }
    if (engine::Ref* scale = given(parameters, "scale")) {
        multiplyScale(icon, DataConverter::toFloat(scale, 1.0f));
    }
}

engine::Texture2D* QOXMyPageUILayer::textureOfPath(engine::Ref* path)
{
    // Null here means the reply gave no picture, which is normal and not logged. Either way null
    // tells the caller to keep the picture it has.
    if (path == nullptr) {
        return nullptr;
    }
    const std::string resolved = QOXURLConverter::resolvedPathInPhtml(path);
    if (resolved.empty()) {
        // The name is outside input and is not logged.
        engine::Log::warning(kTag, "a picture of the reply was refused or not found; the layout's stays");
        return nullptr;
    }
    return engine::TextureCache::getInstance()->addImage(resolved);
}

engine::Vec2 QOXMyPageUILayer::positionOf(int posType, float x, float y) const
{
    // The origin is the bottom left corner, and x and y are distances inward from the chosen
    // corner. On a 640 by 960 layer, (20, 30) becomes (20, 930) from the top left, (620, 930) from
    // the top right and (620, 30) from the bottom right. An unknown type counts as bottom left and
    // leaves the pair unchanged.
    const engine::Size size = getContentSize();
    switch (posType) {
    case kPosTopLeft:
        return {x, size.height - y};
    case kPosTopRight:
        return {size.width - x, size.height - y};
    case kPosBottomRight:
        return {size.width - x, y};
    default:
        return {x, y};
    }
}

void QOXMyPageUILayer::updatePos(engine::Node* node, engine::Dictionary* parameters)
{
    engine::Ref* x = given(parameters, "pos_x");
    engine::Ref* y = given(parameters, "pos_y");
    engine::Ref* type = given(parameters, "pos_type");
    // All three values are needed; with one missing the node stays where the layout put it, not at
    // a half-known place.
    if (node == nullptr || x == nullptr || y == nullptr || type == nullptr) {
        return;
    }
    // The cast drops the fraction toward zero, so 12.9 becomes 12 and -12.9 becomes -12, which
    // keeps the node on whole units.
    const auto wholeX = static_cast<float>(static_cast<int>(DataConverter::toFloat(x, 0.0f)));
    const auto wholeY = static_cast<float>(static_cast<int>(DataConverter::toFloat(y, 0.0f)));
    node->setPosition(positionOf(DataConverter::toInt(type, 0), wholeX, wholeY));
}

void QOXMyPageUILayer::updateBadge(engine::Node* button, int count)
{
    if (button == nullptr) {
        return;
    }
    // A later reply's count replaces the earlier badge rather than stacking on it.
    if (engine::Node* old = button->getChildByTag(kBadgeTag)) {
        old->removeFromParent();
    }
    // Tested after the old badge is gone, so that a count that fell to 0 clears it.
    if (count <= 0) {
        return;
    }
    // Below the full count the round badge shows the number itself; from that count on the other
    // badge shows a fixed text, so a long number never has to fit.
    QOXBadge* badge = count < kBadgeFullCount ? QOXBadgeCircle::create() : QOXBadge::create();
    if (badge == nullptr) {
        return;
    }
    badge->setText(count < kBadgeFullCount ? std::to_string(count) : std::string(kBadgeFullText));
    if (engine::Label* label = badge->getLabel()) {
        label->enableOutline(engine::Color4B::BLACK, 1);
    }
    const engine::Size size = button->getContentSize();
    badge->setPosition(size.width - kBadgeInsetX, size.height - kBadgeInsetY);
    button->addChild(badge, 0, kBadgeTag);
}

void QOXMyPageUILayer::setupMarquee(const std::vector<std::string>& texts)
{
    // With no texts the marquee is left as it is: hidden if it was never filled, otherwise still
    // running its earlier texts.
    if (texts.empty() || !_marquee || !_marqueeNode) {
        return;
    }
    _marquee->setAnchorPoint(engine::Vec2::ZERO);
    _marquee->setContentSize(_marqueeNode->getContentSize());
    _marquee->setPosition(engine::Vec2::ZERO);
    _marquee->setup(texts);
    _marquee->startAnimation();
    _marqueeNode->setVisible(true);
    playTimeline(kTimelineMarquee);
}

void QOXMyPageUILayer::updateBannerBoard(engine::Dictionary* banners)
{
    // No banner data keeps the board of an earlier reply.
    if (banners == nullptr) {
        return;
    }
    const float x = DataConverter::toFloat(banners->objectForKey("pos_x"), 0.0f);
    float y = DataConverter::toFloat(banners->objectForKey("pos_y"), 0.0f);
    const int type = DataConverter::toInt(banners->objectForKey("pos_type"), 0);
    engine::AnimationManager* manager = getCCBAnimationManager();
    // The extra distance goes in before the corner is applied, so it counts from the edge that the
    // type selects.
    if (manager != nullptr && manager->getRunningSequenceName() == kTimelineMarquee) {
        y += kMarqueeRaise;
    }
    QOXBannerBoard* board = QOXBannerBoard::create();
    if (board == nullptr) {
        return;
    }
    addChild(board);
    board->setup(banners);
    board->setPosition(positionOf(type, x, y));
    // The resting place is remembered because a hide moves the board away, and the way back needs
    // a target that does not depend on where the board is at that moment.
    _bannerBoardPosition = board->getPosition();
    // The old board goes only after the new one is in place; if the new one could not be made, the
    // old one stays.
    if (_bannerBoard) {
        _bannerBoard->removeFromParent();
    }
    _bannerBoard = board;
}

// ---- shown, hidden and sliding away ---------------------------------------------------------

void QOXMyPageUILayer::setActive(bool active)
{
    // This is apart from the slide: being active is plain visibility, while the hidden flag
    // follows the timelines. A layer that slid away still counts as active, which is what lets
    // appear bring it back.
    setVisible(active);
    if (_bannerBoard) {
        _bannerBoard->setActive(active);
    }
}

bool QOXMyPageUILayer::isActive() const
{
    return isVisible();
}

void QOXMyPageUILayer::registerActionOfHide()
{
    // A full minute from this arming, however long an earlier one had left.
    unschedule(kHideKey);
    scheduleOnce([this](float dt) { hideByTimer(dt); }, kHideDelay, kHideKey);
}

void QOXMyPageUILayer::removeActionOfHide()
{
    // A retry on its way would arm the hide again behind the touch that cancelled it.
    unschedule(kHideKey);
    unschedule(kReRegisterKey);
}

void QOXMyPageUILayer::reRegisterActionOfHide()
{
    // After this short delay the full hide delay starts over, so a refused hide is tried again
    // after both waits together.
    scheduleOnce([this](float dt) { registerByTimer(dt); }, kHideRetryDelay, kReRegisterKey);
}

void QOXMyPageUILayer::hideByTimer(float dt)
{
    (void)dt;
    hide();
}

void QOXMyPageUILayer::registerByTimer(float dt)
{
    (void)dt;
    registerActionOfHide();
}

bool QOXMyPageUILayer::hasBannerList() const
{
    // The open list is not held in a field; it is found by type among the direct children, so it
    // must stay a direct child of this layer.
    for (engine::Node* child : getChildren()) {
        if (dynamic_cast<QOXBannerList*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

bool QOXMyPageUILayer::canAction() const
{
    // Holds back both directions of the slide while the player is busy with something on top: the
    // banner list, a modal layer or the opened menu. A running scene of another kind, or none,
    // does not block.
    if (!_uiAction || hasBannerList()) {
        return false;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* scene = dynamic_cast<KWScene*>(running); scene != nullptr && scene->getDisplayedModalLayer() != nullptr) {
        return false;
    }
    auto* menuScene = dynamic_cast<QOXBaseScene*>(running);
    return menuScene == nullptr || menuScene->getMenuTop() == nullptr;
}

void QOXMyPageUILayer::hide()
{
    // A refused attempt arms the retry, which also covers a layer already hidden: the timer keeps
    // cycling until it is cancelled. A hide that goes through arms nothing.
    if (!isActive() || _hidden || !canAction()) {
        reRegisterActionOfHide();
        return;
    }
    playTimeline(kTimelineHide);
    actionBannerBoard(kTimelineHide);
    _hidden = true;
}

bool QOXMyPageUILayer::appear()
{
    // False means that no timeline was started, so the caller must not wait for its end. Success
    // does not restart the idle countdown; that takes a new call to registerActionOfHide.
    if (!isActive() || !_hidden || !canAction()) {
        return false;
    }
    playTimeline(kTimelineAppear);
    actionBannerBoard(kTimelineAppear);
    _hidden = false;
    return true;
}

void QOXMyPageUILayer::actionBannerBoard(const std::string& name)
{
    if (!_bannerBoard || (name != kTimelineHide && name != kTimelineAppear)) {
        return;
    }
    // Coming back aims at the remembered resting place; hiding changes only the height. With a
    // layer 960 high and a board 100 high the board goes to y = 1160.
    engine::Vec2 target = _bannerBoardPosition;
    if (name == kTimelineHide) {
        // Above the top of the screen, wherever the board's anchor lies.
        target.y = getContentSize().height + _bannerBoard->getContentSize().height * 2.0f;
    }
    // A slide may still be under way when the opposite one starts. Two moves at once would pull
    // the board both ways, so the old one stops and the new one starts from wherever the board is.
    _bannerBoard->stopAllActions();
    engine::Action* move =
        engine::EaseInOut::create(engine::MoveTo::create(kBannerBoardMoveSeconds, target), kBannerBoardEaseRate);
    move->setTag(kBannerBoardMoveActionTag);
    _bannerBoard->runAction(move);
}

// ---- buttons --------------------------------------------------------------------------------

void QOXMyPageUILayer::actionOfMenuItem(engine::Ref* sender)
{
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        changePageByTag(item->getTag());
    }
}

engine::Dictionary* QOXMyPageUILayer::buttonsOfPage() const
{
    // Read from the page at each press instead of being kept here, so a press uses the links of
    // the latest reply.
    QOXMyPageDataSource* model = _myPageLayer != nullptr ? _myPageLayer->getDataSource() : nullptr;
    return model != nullptr ? model->getButtons() : nullptr;
}

void QOXMyPageUILayer::changePageByTag(int tag)
{
    engine::Dictionary* buttons = buttonsOfPage();
    // The reverse of tagOf: tag 7 looks for the entry "7". A button without an entry does nothing.
    auto* parameters =
        buttons != nullptr ? dynamic_cast<engine::Dictionary*>(buttons->objectForKey(std::to_string(tag))) : nullptr;
    if (parameters == nullptr) {
        return;
    }
    const std::string url = DataConverter::toString(parameters->objectForKey("url"), "");
    // The marker of a left-out link is a non-empty text and would otherwise be sent on as an
    // address.
    if (url == KWJSONConverter::kDefaultMarker) {
        return;
    }
    // The action may replace the scene this layer lives in; the layer stays until it is done.
    const engine::RefPtr<QOXMyPageUILayer> keep(this);
    // Only a link of the native scheme is a native action; "native://" further in is the text of a
    // page's query and goes to the server like the rest of it.
    const QOXURLTransition::Route route = QOXURLTransition::routeOf(url);
    if (route.destination == QOXURLTransition::Destination::Native) {
        if (NativeSchemeAction* action = NativeSchemeActionGenerator::createNativeSchemeActionWithUri(route.target)) {
            action->execute();
        }
        return;
    }
    // These two words are looked for anywhere in the link and come before the page change, so a
    // link that holds one of them never leaves the page. With both, the banner list wins.
    if (url.find("show_banner") != std::string::npos) {
        QOXPageLayer::playSEClick();
        showBannerList();
        return;
    }
    if (url.find("edit_mode") != std::string::npos) {
        QOXPageLayer::playSEClick();
        if (_myPageLayer != nullptr) {
            _myPageLayer->startEditing();
        }
        return;
    }
    // A game page opens in the web scene; a foreign page or scheme never does.
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXMyPageUILayer::showBannerList()
{
    QOXMyPageDataSource* model = _myPageLayer != nullptr ? _myPageLayer->getDataSource() : nullptr;
    engine::Dictionary* banners = model != nullptr ? model->getBanners() : nullptr;
    // The space between header and footer has a meaning only in the menu scene, so elsewhere the
    // list does not open.
    if (banners == nullptr || dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene()) == nullptr) {
        return;
    }
    const engine::Rect space = QOXBaseScene::getSpaceOfBetweenHeaderAndFooter();
    QOXBannerList* list = QOXBannerList::create();
    if (list == nullptr) {
        return;
    }
    list->setup(engine::Size(space.size.width, space.size.height + 10.0f), banners);
    list->setPosition(space.origin);
    // As a child of this layer the list also keeps the layer from sliding away, through
    // hasBannerList, for as long as it is open.
    addChild(list);
}
