/*
 * Turns a profile dictionary into the card and the player's presses into requests. setup copies
 * the parts it finds into _profile, _unit and _buttons, and update redraws from those fields
 * alone, so a reply that leaves something out keeps the earlier value. A press on a listed button
 * stores its entry in _selectedData, may ask through a dialog first, and ends in request(). Server
 * requests go out through the observer, while page changes store an address and switch to the web
 * scene. Taps on the unit and the comment balloon are handed on to the observer as well.
 */
#include "Profile/QOXProfileUILayer.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneDef.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/QOXURLConverter.h"
#include "Core/Widget/KWControlButton.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Profile/ProfileLikeEffect.h"
#include "Profile/QOXProfileCommentNode.h"
#include "Profile/QOXProfileCommentNodeLoader.h"
#include "Profile/QOXProfileStatusNode.h"
#include "Profile/QOXProfileStatusNodeLoader.h"
#include "Profile/QOXProfileUILayerLoader.h"
#include "Profile/QOXProfileUILayerObserver.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "UnitMenu/List/QOXUnitListLayer.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"

#include <limits>
#include <map>
#include <optional>

namespace {

constexpr const char* kTag = "QOXProfileUILayer";

// The id the shown unit's record gets: the card shows one unit at a time.
constexpr int kShownUnitId = 1;

engine::Dictionary* dictionaryIn(engine::Dictionary* dictionary, const char* key)
{
    return dictionary != nullptr ? DataConverter::toDictionaryObject(dictionary->objectForKey(key)) : nullptr;
}

// A null dictionary gives the empty text, which the callers treat as "not given".
std::string textIn(engine::Dictionary* dictionary, const char* key)
{
    return dictionary != nullptr ? DataConverter::toString(dictionary->objectForKey(key), "") : std::string();
}

// Numbers of the reply come as JSON numbers or as texts; one out of the int range is taken as
// the nearest int rather than wrapped.
int intOf(const engine::Ref* object, int def)
{
    // Read directly, so a whole number takes no detour through floating point.
    if (auto* number = dynamic_cast<const engine::Integer*>(object)) {
        return number->getValue();
    }
    const double value = DataConverter::toNumber(object, static_cast<float>(def));
    // Compared before the cast, because converting a double outside the int range is undefined in
    // C++. A like count of 3000000000 becomes 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    // The cast drops the fraction: 3.7 becomes 3.
    return static_cast<int>(value);
}

// Flags come as JSON booleans, as texts or as numbers.
bool flagOf(const engine::Ref* object, bool def)
{
    if (dynamic_cast<const engine::Bool*>(object) != nullptr || dynamic_cast<const engine::String*>(object) != nullptr) {
        return DataConverter::toBool(object, def);
    }
    // A number counts as true when its whole part is not 0, so 2 is true and 0.5 is false. A
    // missing value gives the default.
    return object != nullptr ? intOf(object, def ? 1 : 0) != 0 : def;
}

// Tells a missing key from an empty text: the first keeps the field as it was, the second clears
// it. An empty "like_url", for example, takes the like button away.
void setIfPresent(engine::Dictionary* profile, const char* key, std::string& field)
{
    if (engine::Ref* value = profile->objectForKey(key)) {
        field = DataConverter::toString(value, "");
    }
}

} // namespace

QOXProfileUILayer::~QOXProfileUILayer()
{
    // Both nodes are reference-counted and may live on after the card, so neither may keep
    // pointing to it.
    if (_statusNode && _statusNode->getObserver() == this) {
        _statusNode->setObserver(nullptr);
    }
    if (_commentNode && _commentNode->getObserver() == this) {
        _commentNode->setObserver(nullptr);
    }
    _observer = nullptr;
}

QOXProfileUILayer* QOXProfileUILayer::createFromCcbi()
{
    // The layout contains nodes of two further custom classes; their loaders go along so that the
    // reader can build them.
    return QOXDialogParts::readLayoutAs<QOXProfileUILayer>(
        kLayoutFile, kLoaderName, QOXProfileUILayerLoader::create(), false,
        {{QOXProfileStatusNode::kLoaderName, QOXProfileStatusNodeLoader::create()},
         {QOXProfileCommentNode::kLoaderName, QOXProfileCommentNodeLoader::create()}});
}

bool QOXProfileUILayer::init()
{
    return CCBCustomLayer::init();
}

void QOXProfileUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // The fields were bound while the layout was being read, so they are set by the time the card
    // enters. Either may be null if the layout has no such node.
    if (_statusNode) {
        _statusNode->setObserver(this);
    }
    if (_commentNode) {
        _commentNode->setObserver(this);
    }
}

bool QOXProfileUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // There is one map for each field type. A name missing from its map leaves the field null, and
    // the update methods then skip that part of the card.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"Title", &_title}, {"LikeNum", &_likeNum}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"ButtonNode", &_buttonNode}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{
            {"LikeButton", &_likeButton}, {"PrevButton", &_prevButton}, {"NextButton", &_nextButton}},
        std::map<std::string, engine::RefPtr<QOXProfileStatusNode>*>{{"StatusNode", &_statusNode}},
        std::map<std::string, engine::RefPtr<QOXProfileCommentNode>*>{{"CommentNode", &_commentNode}});
}

engine::MenuItemHandler QOXProfileUILayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXProfileUILayer::onResolveControlSelector(engine::Ref* target,
                                                                   const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Action = void (QOXProfileUILayer::*)(engine::Ref*, engine::Control::EventType);
    // Built on the first call and shared by all cards; it holds member pointers and no card, so
    // sharing it is possible.
    static const std::map<std::string, Action> actions = {
        {"actionOfButton", &QOXProfileUILayer::actionOfButton},
        {"actionOfBackButton", &QOXProfileUILayer::actionOfBackButton},
        {"actionOfLikeButton", &QOXProfileUILayer::actionOfLikeButton},
        {"actionOfPrevButton", &QOXProfileUILayer::actionOfPrevButton},
        {"actionOfNextButton", &QOXProfileUILayer::actionOfNextButton},
    };
    auto found = actions.find(selectorName);
    // A name the table does not know gets an empty handler.
    if (found == actions.end()) {
        return {};
    }
    const Action action = found->second;
    // The handler keeps a plain pointer to the card and does not retain it, so it must not be
    // called after the card is gone.
    return [this, action](engine::Ref* sender, int event) {
        (this->*action)(sender, static_cast<engine::Control::EventType>(event));
    };
}

// ---- the profile ---------------------------------------------------------------------------

void QOXProfileUILayer::setup(engine::Dictionary* profile)
{
    if (profile == nullptr) {
        return;
    }
    engine::Dictionary* unit = dictionaryIn(profile, "unit");
    engine::Dictionary* buttons = dictionaryIn(profile, "buttons");
    engine::Dictionary* dialog = dictionaryIn(profile, "dialog");
    // The three setters come before update, which draws from the fields and never looks at the
    // dictionary.
    setProfile(profile);
    setUnit(unit);
    setButtons(buttons);
    update();
    showDialog(dialog);
    // Comes after update has given the comment node its new text, so the fold is applied last. A
    // false flag calls nothing here and does not open a folded balloon.
    if (flagOf(profile->objectForKey("comment_hide_flg"), false) && _commentNode) {
        _commentNode->hiding();
    }
}

void QOXProfileUILayer::setProfile(engine::Dictionary* profile)
{
    if (profile == nullptr) {
        return;
    }
    // A key that is absent changes nothing: after a reply with 5 likes, one without "like_num"
    // leaves the count at 5.
    if (engine::Ref* isLike = profile->objectForKey("is_like")) {
        _profile.isLike = flagOf(isLike, false);
    }
    if (engine::Ref* likeNum = profile->objectForKey("like_num")) {
        _profile.likeNum = intOf(likeNum, 0);
    }
    setIfPresent(profile, "name", _profile.name);
    setIfPresent(profile, "comment", _profile.comment);
    setIfPresent(profile, "return_url", _profile.returnUrl);
    setIfPresent(profile, "like_url", _profile.likeUrl);
    setIfPresent(profile, "prev_url", _profile.prevUrl);
    setIfPresent(profile, "next_url", _profile.nextUrl);
}

void QOXProfileUILayer::setUnit(engine::Dictionary* unit)
{
    if (unit == nullptr) {
        return;
    }
    QOXUnit* created = QOXUnitHelper::createUnit(unit, kShownUnitId);
    // A record that yields no unit leaves the earlier one on the card.
    if (created == nullptr) {
        return;
    }
    created->setHasStatus(true);
    _unit = created;
}

void QOXProfileUILayer::setButtons(engine::Dictionary* buttons)
{
    // A profile without buttons keeps the earlier ones, and the selected entry stays valid with
    // them.
    if (buttons == nullptr) {
        return;
    }
    // The selected entry belongs to the dictionary that goes.
    if (_buttons.get() != buttons) {
        _selectedData = nullptr;
    }
    _buttons = buttons;
}

// ---- display -------------------------------------------------------------------------------

void QOXProfileUILayer::update()
{
    updateProfile();
    updateLikeNum();
    updateLikeButton();
    updateButtons();
    updateChangeButtons();
    updateTimeline();
    if (_statusNode) {
        // _unit may still be null here; the status node ignores null and keeps its display.
        _statusNode->update(_unit.get());
    }
    if (_commentNode) {
        _commentNode->update(_profile.comment);
    }
}

void QOXProfileUILayer::updateProfile()
{
    if (_title) {
        _title->setString(_profile.name);
    }
}

void QOXProfileUILayer::updateLikeNum()
{
    if (!_likeNum) {
        return;
    }
    // Without an address there is nothing to like, so the number goes away along with the button.
    // Visibility is set on both paths because the same card shows one profile after another.
    if (_profile.likeUrl.empty()) {
        _likeNum->setVisible(false);
        return;
    }
    _likeNum->setString(std::to_string(_profile.likeNum));
    _likeNum->setVisible(true);
}

void QOXProfileUILayer::updateLikeButton()
{
    if (!_likeButton) {
        return;
    }
    if (_profile.likeUrl.empty()) {
        _likeButton->setVisible(false);
        return;
    }
    _likeButton->setVisible(true);
    // One call covers both states, so the picture does not change under the finger.
    KWControlButton::setBackgroundSpriteForStates(_likeButton.get(), _profile.isLike ? kLikedPicture : kLikePicture,
                                                  engine::Control::State::NORMAL |
                                                      engine::Control::State::HIGH_LIGHTED);
    if (_profile.isLike) {
        _likeButton->setEnabled(false);
    }
}

void QOXProfileUILayer::updateButtons()
{
    if (!_buttons || !_buttonNode) {
        return;
    }
    // Keys are button tags written as text: key "2" dresses the child of ButtonNode that has tag
    // 2. They must be plain decimals, because actionOfButton turns the tag back into a key with
    // std::to_string.
    for (const std::string& key : _buttons->keys()) {
        auto* entry = DataConverter::toDictionaryObject(_buttons->objectForKey(key));
        auto* button = dynamic_cast<engine::ControlButton*>(_buttonNode->getChildByTag(DataConverter::toInt(
            engine::String::create(key), 0)));
        // An entry without a matching button, or one that is no dictionary, is passed over and the
        // rest still get their turn.
        if (entry == nullptr || button == nullptr) {
            continue;
        }
        const std::string picture = QOXURLConverter::resolvedPathInPhtml(entry->objectForKey("path"));
        if (!picture.empty()) {
            // Two sprites from one picture, since a node can have only one parent and each state
            // needs a sprite of its own.
            engine::Scale9Sprite* normal = engine::Scale9Sprite::create(picture);
            engine::Scale9Sprite* highlighted = engine::Scale9Sprite::create(picture);
            // Both or neither, so that a button never shows the new picture in one state and the
            // old one in the other.
            if (normal != nullptr && highlighted != nullptr) {
                button->setBackgroundSpriteForState(normal, engine::Control::State::NORMAL);
                button->setBackgroundSpriteForState(highlighted, engine::Control::State::HIGH_LIGHTED);
            }
        } else if (entry->objectForKey("path") != nullptr) {
            // The name is outside input and is not logged.
            engine::Log::warning(kTag, "a button picture of the profile was refused or not found; the layout's stays");
        }
        const std::string title = textIn(entry, "text");
        // An entry without text leaves the title that the button already has.
        if (!title.empty()) {
            button->setTitleForState(title, engine::Control::State::NORMAL);
            button->setTitleForState(title, engine::Control::State::HIGH_LIGHTED);
        }
    }
}

void QOXProfileUILayer::updateChangeButtons()
{
    // Set in both directions, so a button hidden for one profile returns for the next one that has
    // an address.
    if (_prevButton) {
        _prevButton->setVisible(!_profile.prevUrl.empty());
    }
    if (_nextButton) {
        _nextButton->setVisible(!_profile.nextUrl.empty());
    }
}

void QOXProfileUILayer::updateTimeline()
{
    if (!_buttons || _buttons->count() == 0) {
        playTimeline(kDefaultTimeline);
        return;
    }
    // The number of entries picks the timeline: three entries play "button3". The layout needs a
    // timeline for each count the server may send.
    playTimeline("button" + std::to_string(_buttons->count()));
}

// ---- the dialog ----------------------------------------------------------------------------

bool QOXProfileUILayer::showDialog(engine::Dictionary* dialog)
{
    if (dialog == nullptr) {
        return false;
    }
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene == nullptr) {
        return false;
    }
    const std::string text = textIn(dialog, "text");
    const std::string close = textIn(dialog, "close");
    // Text and a close caption are both required. The false returned here matters to
    // actionOfButton, which then sends the request without asking.
    if (text.empty() || close.empty()) {
        return false;
    }
    // Done after the checks above, so a dialog refused by them closes nothing that is already
    // open.
    QOXDialogParts::dismissRunningModal();
    engine::Array* items = engine::Array::create();
    // The ok item is optional: an empty caption yields null, and the dialog then offers just the
    // way out.
    if (MenuItemImageWithTitle* ok = generateMenuItemImage(textIn(dialog, "ok"), kOkItemTag,
                                                           textIn(dialog, "path_ok"), kOkPicture)) {
        items->addObject(ok);
    }
    if (MenuItemImageWithTitle* closing =
            generateMenuItemImage(close, kCloseItemTag, textIn(dialog, "path_close"), kClosePicture)) {
        items->addObject(closing);
    }
    QOXInfoDialog* shown = QOXInfoDialog::createFromCcbi(kDialogFile);
    if (shown == nullptr) {
        return false;
    }
    shown->setObserver(this);
    shown->setupText(text);
    shown->setupMenuItems(items);
    // getDisplayedDialog finds the dialog by this tag, and through it the page's back key can
    // close it.
    shown->setTag(kDialogTag);
    addChild(shown);
    return true;
}

QOXInfoDialog* QOXProfileUILayer::getDisplayedDialog() const
{
    return dynamic_cast<QOXInfoDialog*>(getChildByTag(kDialogTag));
}

MenuItemImageWithTitle* QOXProfileUILayer::generateMenuItemImage(const std::string& title, int tag,
                                                                 const std::string& picture, const char* fallback)
{
    if (title.empty()) {
        return nullptr;
    }
    std::string file = fallback;
    // No picture given is a normal case and takes the fallback silently; one that does not resolve
    // is logged first.
    if (!picture.empty()) {
        const std::string resolved = QOXURLConverter::resolvedPathInPhtml(engine::String::create(picture));
        if (!resolved.empty()) {
            file = resolved;
        } else {
            engine::Log::warning(kTag, "a dialog button picture of the profile was refused or not found; "
                                       "the default one is used");
        }
    }
    return QOXUnitListLayer::createMenuItem(title, file, tag);
}

void QOXProfileUILayer::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    // The press is still under way inside the dialog, which holds the item: both stay until the
    // frame is over.
    const engine::RefPtr<engine::MenuItem> keepItem(item);
    if (dialog != nullptr) {
        dialog->retain();
        dialog->autorelease();
        dialog->removeFromParent();
    }
    if (item == nullptr) {
        return;
    }
    // The dialog has left the card by now, so whatever request() sets off does not meet it there.
    // An item with any other tag just closes the dialog.
    if (item->getTag() == kOkItemTag) {
        request();
    } else if (item->getTag() == kCloseItemTag) {
        QOXPageLayer::playSEClick();
    }
}

// ---- requests ------------------------------------------------------------------------------

std::string QOXProfileUILayer::checkedPath(const std::string& url, const char* what)
{
    std::optional<std::string> path = BattleResultLinks::serverPathOf(url);
    if (!path) {
        // The path is outside input and is not logged.
        engine::Log::warning(kTag, std::string("the profile's ") + what + " is no path on the game server; nothing is sent");
        // The empty text stands for "refused"; both callers stop when they get it.
        return "";
    }
    return *path;
}

void QOXProfileUILayer::openInWebScene(const std::string& url)
{
    WebScene::_accessUrl = url;
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB);
}

void QOXProfileUILayer::request()
{
    engine::Dictionary* selected = _selectedData;
    // Nothing is selected, for instance, when new buttons have made setButtons drop the entry and
    // the profile's own dialog is answered with ok.
    if (selected == nullptr) {
        return;
    }
    const std::string url = textIn(selected, "url");
    // A missing "replace" counts as 0.
    const int replace = intOf(selected->objectForKey("replace"), 0);
    if (url.empty()) {
        return;
    }
    // Tested before the observer, because opening the web scene does not need one.
    if (replace == kReplacePage) {
        openInWebScene(url);
        return;
    }
    if (_observer == nullptr) {
        return;
    }
    const std::string path = checkedPath(url, "button request");
    if (path.empty()) {
        return;
    }
    // Played after all the checks, so on this path the click is heard only when a request goes
    // out.
    QOXPageLayer::playSEClick();
    QOXHttpConnection::RequestParam param;
    param.path = path;
    // By this tag the page knows that the reply is a whole new profile, and hands it to setup.
    param.tag = kFriendRequestTag;
    _observer->bothRequest(param);
}

void QOXProfileUILayer::like()
{
    // Tested first: without an observer no request could be sent, so the card must not count a
    // like either.
    if (_observer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The card changes at once and does not wait for an answer, as the request goes one way. The
    // fields are set before the two update calls that draw them, so a count of 5 shows as 6.
    _profile.isLike = true;
    ++_profile.likeNum;
    updateLikeButton();
    updateLikeNum();
    if (ProfileLikeEffect* effect = ProfileLikeEffect::create()) {
        effect->setup();
        // The middle of the card: a size of 640 by 960 gives (320, 480).
        effect->setPosition(engine::Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(effect);
        effect->play();
    }
    // updateLikeButton returns before its own disabling when there is no like address, so the
    // button is switched off here for that case as well.
    if (_likeButton) {
        _likeButton->setEnabled(false);
    }
    const std::string path = checkedPath(_profile.likeUrl, "like request");
    if (path.empty()) {
        return;
    }
    QOXHttpConnection::RequestParam param;
    param.path = path;
    param.tag = kLikeRequestTag;
    _observer->unidirectionalRequest(param);
}

// ---- buttons -------------------------------------------------------------------------------

void QOXProfileUILayer::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A long touch on the page can hide the card, and presses that still arrive then are dropped.
    if (!isVisible() || button == nullptr || !_buttons) {
        return;
    }
    // The way back from tag to entry: the button with tag 3 looks up key "3".
    auto* entry = DataConverter::toDictionaryObject(_buttons->objectForKey(std::to_string(button->getTag())));
    if (entry == nullptr) {
        return;
    }
    // Stored before the dialog opens, because its ok item comes back later through selectedMenu,
    // and request() then reads the entry from here.
    _selectedData = entry;
    // True means that a dialog is up and the player decides; nothing is sent yet.
    if (showDialog(dictionaryIn(entry, "dialog"))) {
        QOXPageLayer::playSEClick();
        return;
    }
    // There was no dialog to show, so the request runs right away and plays its own click.
    request();
}

void QOXProfileUILayer::actionOfBackButton(engine::Ref*, engine::Control::EventType)
{
    if (isVisible() && _observer != nullptr) {
        _observer->back();
    }
}

void QOXProfileUILayer::actionOfLikeButton(engine::Ref*, engine::Control::EventType)
{
    if (isVisible()) {
        like();
    }
}

void QOXProfileUILayer::actionOfPrevButton(engine::Ref*, engine::Control::EventType)
{
    // The address is tested as well as the visibility, so an empty one never reaches the web
    // scene.
    if (isVisible() && !_profile.prevUrl.empty()) {
        openInWebScene(_profile.prevUrl);
    }
}

void QOXProfileUILayer::actionOfNextButton(engine::Ref*, engine::Control::EventType)
{
    if (isVisible() && !_profile.nextUrl.empty()) {
        openInWebScene(_profile.nextUrl);
    }
}

// ---- status and comment --------------------------------------------------------------------

void QOXProfileUILayer::selectedUnit()
{
    if (_observer != nullptr) {
        // The status node reports a tap without saying which unit, so the card adds the one it
        // holds. That may be null, which the profile page ignores.
        _observer->selectedUnit(_unit.get());
    }
}

void QOXProfileUILayer::selectedUnitWithLongTouch()
{
    if (_observer != nullptr) {
        _observer->selectedUnitWithLongTouch(_unit.get());
    }
}

void QOXProfileUILayer::selectedHide(QOXProfileCommentNode* node)
{
    if (_observer != nullptr) {
        // The card folds nothing itself: the observer gets the node, so one place both folds the
        // balloon and stores the flag.
        _observer->selectedHide(node);
    }
}

void QOXProfileUILayer::selectedAppear(QOXProfileCommentNode* node)
{
    if (_observer != nullptr) {
        // Opening takes the same way, so the stored flag is cleared where it was set.
        _observer->selectedAppear(node);
    }
}
