/*
 * Shows the gacha screen read from a layout file and turns touches into calls. The layout reader
 * binds named nodes to members and button selectors to handlers; after that the owner pushes
 * values in through the update methods. Nothing about the gachas is kept here beyond what the
 * nodes show and whether sliding is enabled. Button presses go to the observer, while flicks and
 * arrows go straight to the banner node, which has an observer of its own. Pictures named by the
 * caller pass through checkedPicture, and a widget whose picture is not found is hidden or left
 * out.
 */
#include "QOX/Gacha/QOXGachaTopUILayer.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/KWRichText.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/Gacha/QOXGachaTopBannerNode.h"
#include "QOX/Gacha/QOXGachaTopBannerNodeLoader.h"
#include "QOX/Gacha/QOXGachaTopUILayerLoader.h"
#include "QOX/Gacha/QOXGachaTopUILayerObserver.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"

namespace {

constexpr const char* kTag = "QOXGachaTopUILayer";

// Orange, for the medals just added.
const engine::Color4B kAddedMedalColor(255, 165, 0, 255);

// The factor from a 640-wide design to the present one: a width of 640 gives 1, 1280 gives 2.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

// The text with the two characters that start mark-up in running text written as entities, so
// that it reads as the plain text it is.
std::string escapedMarkup(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, which leaves UTF-8 intact because the bytes of a multi-byte character
    // never equal an ASCII one. An entity already in the text has its ampersand escaped too, so it
    // shows as the letters that were sent.
    for (char c : text) {
        out += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
    }
    return out;
}

// The rich text of the mark-up, or of the mark-up as plain text when it does not parse (the
// rich text logs the fault).
KWRichText* richTextOf(const std::string& markup)
{
    // Null is returned only when the object itself cannot be created. Mark-up that does not parse
    // still gives a text, since the same object is filled a second time.
    KWRichText* text = engine::createWithInit<KWRichText>();
    if (text != nullptr && !text->initWithXML(markup)) {
        text->initWithXML(escapedMarkup(markup));
    }
    return text;
}

// Takes over only the font and its size; colour, anchor and position are left to the caller. The
// model's font name may be a font file or a system font, and each kind needs its own way of
// creating the label. The result may be null, which the caller tests.
engine::Label* labelLike(const engine::Label& model, const std::string& text)
{
    const std::string& font = model.getSystemFontName();
    const float size = model.getSystemFontSize();
    return engine::Label::isFontFile(font) ? engine::Label::createWithTTF(text, font, size)
                                           : engine::Label::createWithSystemFont(text, font, size);
}

} // namespace

QOXGachaTopUILayer::QOXGachaTopUILayer() = default;

QOXGachaTopUILayer::~QOXGachaTopUILayer()
{
    _observer = nullptr;
}

// The layout holds a banner node of its own class, so that class's loader is handed over together
// with this layer's. The caller has to expect null.
QOXGachaTopUILayer* QOXGachaTopUILayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXGachaTopUILayer>(
        kLayoutFile, kLoaderName, QOXGachaTopUILayerLoader::create(), false,
        {{QOXGachaTopBannerNode::kLoaderName, QOXGachaTopBannerNodeLoader::create()}});
}

QOXGachaTopBannerNode* QOXGachaTopUILayer::getBannerNode() const
{
    return _bannerNode.get();
}

// ---- touches ------------------------------------------------------------------------------------

void QOXGachaTopUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // A new tracker for each entry, so a touch left unfinished when the layer went away does not
    // count towards the next flick.
    _touchUtils = TouchUtils::create();
    // The buttons inside the flick area still get their touches: this layer never swallows one.
    setTouchMode(engine::Layer::TouchMode::OneByOne);
    setSwallowsTouches(false);
    // Turned on last, when the mode and the swallow flag are already in place.
    setTouchEnabled(true);
}

// Returning false declines the touch, and its moves and end are then not delivered here. Flicks
// are therefore switched off at this one place when sliding is disabled, and touches outside the
// flick area are never tracked.
bool QOXGachaTopUILayer::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!_slideEnabled || touch == nullptr || !_touchUtils || !_flickNode) {
        return false;
    }
    // A bounding box is expressed in the coordinates of the node's parent, so the touch is
    // converted into the parent's space and not into the flick node's own.
    engine::Node* area = _flickNode->getParent() != nullptr ? _flickNode->getParent() : this;
    if (!_flickNode->getBoundingBox().containsPoint(area->convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    _touchUtils->beganSingleTouch(touch, event);
    return true;
}

void QOXGachaTopUILayer::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (_touchUtils) {
        _touchUtils->movedSingleTouch(touch, event);
    }
}

void QOXGachaTopUILayer::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    // A slide calls out to the banner node and may reach its observer, so this layer is held until
    // it has finished with its touch tracker below.
    engine::RefPtr<QOXGachaTopUILayer> keep(this);
    TouchUtils::FlickStatus status;
    // The flick is judged before endedSingleTouch closes the tracking of this touch.
    _touchUtils->checkFlick(touch, status);
    if (_bannerNode) {
        // The carousel follows the finger: a flick to the left brings the next banner, one to the
        // right the previous. A touch that was no flick moves nothing.
        if (status.left) {
            _bannerNode->slideBannerNext();
        } else if (status.right) {
            _bannerNode->slideBannerPrev();
        }
    }
    _touchUtils->endedSingleTouch(touch, event);
}

void QOXGachaTopUILayer::onTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled touch ends the tracking without being judged, so it never slides the carousel.
    if (_touchUtils) {
        _touchUtils->canceledSingleTouch(touch, event);
    }
}

// ---- layout -------------------------------------------------------------------------------------

bool QOXGachaTopUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another owner in the layout are not bound here.
    if (target != this) {
        return false;
    }
    // The strings are the member names written in the layout and have to match them exactly; the
    // map a name stands in decides the type it is bound as. A member whose name the layout does
    // not supply stays null, so the update methods test their nodes first. A new node needs both a
    // member and an entry here.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"NameLabel", &_nameLabel},
                                                             {"FriendPointNumLabel", &_friendPointNumLabel},
                                                             {"CoinNumLabel", &_coinNumLabel},
                                                             {"HeaderMedalNumLabel", &_headerMedalNumLabel},
                                                             {"ExchangeMedalNumLabel", &_exchangeMedalNumLabel}},
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"BgSprite", &_bgSprite},
                                                              {"NaviSprite", &_naviSprite},
                                                              {"MainSprite", &_mainSprite},
                                                              {"NameSprite", &_nameSprite},
                                                              {"BalloonSprite", &_balloonSprite},
                                                              {"PlateSprite", &_plateSprite},
                                                              {"ExchangeUnitSprite", &_exchangeUnitSprite}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{{"HeaderNode", &_headerNode},
                                                            {"NaviTextNode", &_naviTextNode},
                                                            {"FlickNode", &_flickNode},
                                                            {"ExecButtonNode", &_execButtonNode}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"RateButton", &_rateButton},
                                                                     {"DetailButton", &_detailButton},
                                                                     {"FriendButton", &_friendButton},
                                                                     {"FriendMateButton", &_friendMateButton},
                                                                     {"PrevButton", &_prevButton},
                                                                     {"NextButton", &_nextButton}},
        std::map<std::string, engine::RefPtr<QOXGachaTopBannerNode>*>{{"BannerNode", &_bannerNode}});
}

// No menu items are handled by this layer; its buttons are control buttons, resolved in the next
// method.
engine::MenuItemHandler QOXGachaTopUILayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                      const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXGachaTopUILayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    // These names also come from the layout. actionOfExecButton is absent because the exec buttons
    // are made in code and get their handler in updateExecButtonNode.
    return SelectorTable::control(this,
                                  {{"actionOfDetailButton", &QOXGachaTopUILayer::actionOfDetailButton},
                                   {"actionOfRateButton", &QOXGachaTopUILayer::actionOfRateButton},
                                   {"actionOfFriendButton", &QOXGachaTopUILayer::actionOfFriendButton},
                                   {"actionOfFriendMateButton", &QOXGachaTopUILayer::actionOfFriendMateButton},
                                   {"actionOfExchangeButton", &QOXGachaTopUILayer::actionOfExchangeButton},
                                   {"actionOfPrevButton", &QOXGachaTopUILayer::actionOfPrevButton},
                                   {"actionOfNextButton", &QOXGachaTopUILayer::actionOfNextButton}},
                                  selectorName);
}

// ---- handlers -----------------------------------------------------------------------------------

void QOXGachaTopUILayer::actionOfDetailButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedDetailButton(this);
    }
}

void QOXGachaTopUILayer::actionOfRateButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedRateButton(this);
    }
}

void QOXGachaTopUILayer::actionOfFriendButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedFriendButton(this);
    }
}

void QOXGachaTopUILayer::actionOfFriendMateButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedFriendMateButton(this);
    }
}

void QOXGachaTopUILayer::actionOfExchangeButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->selectedExchangeButton(this);
    }
}

// The arrows move the carousel without telling this layer's observer. The page learns of the
// change through the banner node's observer, just as it does after a flick.
void QOXGachaTopUILayer::actionOfPrevButton(engine::Ref* /*sender*/)
{
    if (_bannerNode) {
        _bannerNode->slideBannerPrev();
    }
}

void QOXGachaTopUILayer::actionOfNextButton(engine::Ref* /*sender*/)
{
    if (_bannerNode) {
        _bannerNode->slideBannerNext();
    }
}

void QOXGachaTopUILayer::actionOfExecButton(engine::Ref* sender)
{
    // The cast also turns a null sender into null. The button itself is passed on because its tag
    // carries the number the observer looks up.
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button != nullptr && _observer != nullptr) {
        _observer->selectedExecButton(button);
    }
}

// ---- updates ------------------------------------------------------------------------------------

std::string QOXGachaTopUILayer::checkedPicture(const std::string& path)
{
    // No name means no picture is wanted, which is normal and not worth a warning.
    if (path.empty()) {
        return {};
    }
    if (ResourceNameCheck::resolve(path).empty()) {
        // A refused name has been logged by the check; the name itself is outside input and is
        // not logged.
        if (ResourceNameCheck::isSafeName(path)) {
            engine::Log::warning(kTag, "a picture the page names is found nowhere; it is left out");
        }
        return {};
    }
    // The checked name, not the file found, so that what is shown does not depend on where the
    // app is installed.
    return path;
}

void QOXGachaTopUILayer::updateLabel(engine::Label* label, const std::string& text)
{
    QOXWidgetFill::showText(label, text);
}

void QOXGachaTopUILayer::updateSprite(engine::Sprite* sprite, const std::string& path)
{
    if (sprite == nullptr) {
        return;
    }
    const std::string picture = checkedPicture(path);
    if (!picture.empty()) {
        sprite->setTexture(picture);
    }
    // Without a usable picture the sprite is hidden, so the picture of the gacha shown before does
    // not remain on the screen.
    sprite->setVisible(!picture.empty());
}

void QOXGachaTopUILayer::updateControlButton(engine::ControlButton* button, const std::string& image,
                                             const std::string& badge)
{
    if (button == nullptr) {
        return;
    }
    const std::string picture = checkedPicture(image);
    // Two sprites of the same picture, one for each state, because a node can have only one
    // parent.
    engine::Scale9Sprite* normal = picture.empty() ? nullptr : engine::Scale9Sprite::create(picture);
    engine::Scale9Sprite* highlighted = picture.empty() ? nullptr : engine::Scale9Sprite::create(picture);
    if (normal == nullptr || highlighted == nullptr) {
        // A button without a picture is hidden as a whole, with the badge it may carry from an
        // earlier update.
        button->setVisible(false);
        return;
    }
    // Read before the button takes the sprites over, so that it is the picture's own size and not
    // a stretched one. The same size then fixes the button and the place of the badge.
    const engine::Size size = normal->getOriginalSize();
    button->setBackgroundSpriteForState(normal, engine::Control::State::NORMAL);
    button->setBackgroundSpriteForState(highlighted, engine::Control::State::HIGH_LIGHTED);
    button->setPreferredSize(size);

    // The badge of an earlier update is found by its tag and used again, so repeated updates do
    // not pile up circles on the button.
    auto* circle = dynamic_cast<QOXBadgeCircle*>(button->getChildByTag(kBadgeTag));
    if (!badge.empty()) {
        if (circle == nullptr) {
            circle = QOXBadgeCircle::create();
            if (circle != nullptr) {
                circle->setTag(kBadgeTag);
                button->addChild(circle);
            }
        }
        if (circle != nullptr) {
            circle->setValidImage(true);
            circle->setText(badge);
            // Near the upper right corner, in from both edges by the inset: on a 200 by 80 picture
            // an inset of 10 would give (190, 70). It is placed on each update because the
            // picture's size may have changed.
            circle->setPosition(engine::Vec2(size.width - kBadgeInset, size.height - kBadgeInset));
            circle->setVisible(true);
        }
    } else if (circle != nullptr) {
        // Nothing waits any more: a count shown before would be stale.
        circle->setVisible(false);
    }
    button->setVisible(true);
}

void QOXGachaTopUILayer::updateNameLabel(const std::string& text)
{
    updateLabel(_nameLabel.get(), text);
}

void QOXGachaTopUILayer::updateCoinNumLabel(const std::string& text)
{
    updateLabel(_coinNumLabel.get(), text);
}

void QOXGachaTopUILayer::updateFriendPointNumLabel(const std::string& text)
{
    updateLabel(_friendPointNumLabel.get(), text);
}

void QOXGachaTopUILayer::updateExchangeMedalNumLabel(const std::string& text)
{
    updateLabel(_exchangeMedalNumLabel.get(), text);
}

// Shows the medal count and, beside it, the number just added. The second label is not in the
// layout: it is made on demand next to the count, found again by its tag and removed when nothing
// was added.
void QOXGachaTopUILayer::updateHeaderMedalNumLabel(const std::string& count, const std::string& added)
{
    engine::Label* label = _headerMedalNumLabel.get();
    updateLabel(label, count);
    if (label == nullptr) {
        return;
    }
    engine::Node* holder = label->getParent();
    engine::Node* old = holder != nullptr ? holder->getChildByTag(kAddedMedalLabelTag) : nullptr;
    auto* addedLabel = dynamic_cast<engine::Label*>(old);
    if (added.empty() || holder == nullptr) {
        if (old != nullptr) {
            old->removeFromParent();
        }
        // Back to the rest place, since an earlier update with an added number may have moved the
        // count to the left.
        label->setPosition(engine::Vec2::ZERO);
        return;
    }
    if (addedLabel == nullptr) {
        // Reached with a node under this tag that is not a label; it is removed so that the tag
        // stays unique in the holder.
        if (old != nullptr) {
            old->removeFromParent();
        }
        addedLabel = labelLike(*label, added);
        if (addedLabel == nullptr) {
            // Without the second label the count stands alone and belongs at its rest place.
            label->setPosition(engine::Vec2::ZERO);
            return;
        }
        addedLabel->setTag(kAddedMedalLabelTag);
        addedLabel->setTextColor(kAddedMedalColor);
        // Anchored at the left edge, so the position set below is where the text starts.
        addedLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        holder->addChild(addedLabel);
    } else {
        addedLabel->setString(added);
    }
    // The count rests at the holder's origin; both move left by the added text so that together
    // they end where the count alone would. Measured from the rest place every time, so repeated
    // updates do not walk the labels away.
    const engine::Vec2 place(-addedLabel->getContentSize().width, 0.0f);
    label->setPosition(place);
    addedLabel->setPosition(place);
}

void QOXGachaTopUILayer::updateBgSprite(const std::string& path)
{
    updateSprite(_bgSprite.get(), path);
}

void QOXGachaTopUILayer::updateNaviSprite(const std::string& path)
{
    updateSprite(_naviSprite.get(), path);
}

void QOXGachaTopUILayer::updateMainSprite(const std::string& path)
{
    updateSprite(_mainSprite.get(), path);
}

void QOXGachaTopUILayer::updateNameSprite(const std::string& path)
{
    updateSprite(_nameSprite.get(), path);
}

void QOXGachaTopUILayer::updateBalloonSprite(const std::string& path)
{
    updateSprite(_balloonSprite.get(), path);
}

void QOXGachaTopUILayer::updatePlateSprite(const std::string& path)
{
    updateSprite(_plateSprite.get(), path);
}

void QOXGachaTopUILayer::updateExchangeUnitSprite(const std::string& path)
{
    updateSprite(_exchangeUnitSprite.get(), path);
}

void QOXGachaTopUILayer::updateFriendButton(const std::string& image, const std::string& badge)
{
    updateControlButton(_friendButton.get(), image, badge);
}

void QOXGachaTopUILayer::updateFriendMateButton(const std::string& image, const std::string& badge)
{
    updateControlButton(_friendMateButton.get(), image, badge);
}

void QOXGachaTopUILayer::updateRateButton(const std::string& image)
{
    updateControlButton(_rateButton.get(), image);
}

void QOXGachaTopUILayer::updateDetailButton(const std::string& image)
{
    updateControlButton(_detailButton.get(), image);
}

void QOXGachaTopUILayer::updateNaviText(const std::string& xml)
{
    if (!_naviTextNode) {
        return;
    }
    KWRichText* text = richTextOf(xml);
    if (text == nullptr) {
        // The old text is still in place here, because it is removed only once its successor is
        // ready.
        return;
    }
    const engine::Size size = _naviTextNode->getContentSize();
    // The upper left corner of the text goes to the upper left corner of the node, which lies at y
    // = height, so lines run down from the top.
    text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    text->setContentSize(size);
    text->setPosition(engine::Vec2(0.0f, size.height));
    // Makes the text keep the size given above, and wrap within it, rather than grow to fit its
    // content. It has to be set before formatText lays the text out.
    text->ignoreContentAdaptWithSize(false);
    text->formatText();
    _naviTextNode->removeAllChildren();
    _naviTextNode->addChild(text);
}

void QOXGachaTopUILayer::updateExecButtonNode(const std::map<int, std::string>& paths)
{
    if (!_execButtonNode) {
        return;
    }
    // Cleared first, so a gacha without buttons, or one whose pictures are all missing, leaves no
    // buttons of the gacha shown before.
    _execButtonNode->removeAllChildren();
    const float count = static_cast<float>(paths.size());
    // The buttons share the width of the main picture, so updateMainSprite has to come before this
    // call, as it does in the page's updateUILayer.
    const float width = _mainSprite ? _mainSprite->getContentSize().width : 0.0f;
    // Guards the division when there are no paths. A width of 600 and 3 paths give a pitch of 200.
    const float pitch = count > 0.0f ? width / count : 0.0f;
    // Counts the buttons really made and sets their places, so a button left out opens no gap in
    // the row.
    int made = 0;
    for (const auto& [number, path] : paths) {
        const std::string picture = checkedPicture(path);
        engine::Scale9Sprite* background = picture.empty() ? nullptr : engine::Scale9Sprite::create(picture);
        if (background == nullptr) {
            continue;
        }
        engine::ControlButton* button = engine::ControlButton::create(background);
        if (button == nullptr) {
            continue;
        }
        // The number from the map and not the place in the row, so the observer finds the right
        // button even when an earlier one was left out.
        button->setTag(number);
        button->addTargetWithActionForControlEvents(
            this, [this](engine::Ref* sender, engine::Control::EventType) { actionOfExecButton(sender); },
            engine::Control::EventType::TOUCH_UP_INSIDE);
        button->setPosition(engine::Vec2(pitch * static_cast<float>(made), 0.0f));
        _execButtonNode->addChild(button);
        ++made;
    }
    // Moves the row left by half its length to centre it. With 3 buttons at 0, 200 and 400 the
    // node goes to x = -200, which puts them at -200, 0 and 200; a single button stays at 0.
    _execButtonNode->setPositionX(count > 0.0f ? -(count - 1.0f) * pitch / 2.0f : 0.0f);
}

void QOXGachaTopUILayer::updateBannerNode(const std::vector<std::string>& paths, int key)
{
    if (_bannerNode) {
        _bannerNode->updateBannerList(paths, key);
    }
}

void QOXGachaTopUILayer::updateSlideEnabled(bool enabled)
{
    // The flag stops flicks in onTouchBegan, and the loop does the same for the arrows, so both
    // ways of sliding are switched together.
    _slideEnabled = enabled;
    for (engine::ControlButton* button : {_prevButton.get(), _nextButton.get()}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
            button->setVisible(enabled);
        }
    }
}

// Does nothing without a banner node, so it can take effect only after the layout has been read.
void QOXGachaTopUILayer::setBannerNodeObserver(QOXGachaTopBannerNodeObserver* observer)
{
    if (_bannerNode) {
        _bannerNode->setObserver(observer);
    }
}

// Takes a carousel position and not a checked gacha key; it is handed on unchanged.
void QOXGachaTopUILayer::slideBanner(int position)
{
    if (_bannerNode) {
        _bannerNode->slideBanner(position);
    }
}

void QOXGachaTopUILayer::playAddMedalEffect(const std::string& text)
{
    if (text.empty()) {
        return;
    }
    // All three parts are made before one of them is added, so a missing resource leaves nothing
    // half-built on the screen, and the sound is skipped as well.
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kMedalFrameImage);
    engine::Sprite* icon = engine::Sprite::create(kMedalIconImage);
    engine::Label* label = engine::Label::createWithBMFont(kMedalFont, text);
    if (frame == nullptr || icon == nullptr || label == nullptr) {
        engine::Log::warning(kTag, "the added-medal effect is left out: its frame, medal or font did not load");
        return;
    }
    addChild(frame);
    frame->addChild(icon);
    frame->addChild(label);

    // The font size has to be set before the label is measured for the frame below.
    label->setBMFontSize(kMedalFontSize * designScale());
    icon->setScale(kMedalIconScale);
    const engine::Size iconSize = icon->getContentSize();
    // The content size ignores the node's scale, so the scale is applied by hand here and for the
    // height. For example, an 80 by 60 medal at scale 0.5 with a label 100 wide and a padding of
    // 20 would need a frame of 40 + 100 + 20 = 160 by 30 + 20 = 50.
    const float iconWidth = iconSize.width * kMedalIconScale;
    const engine::Size frameSize(iconWidth + label->getContentSize().width + kMedalFramePadding,
                                 iconSize.height * kMedalIconScale + kMedalFramePadding);
    frame->setPreferredSize(frameSize);
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    frame->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    // The medal's centre lies at half its scaled width, so it ends where the label, anchored at
    // its left edge, begins.
    icon->setPosition(engine::Vec2(iconWidth / 2.0f, frameSize.height / 2.0f));
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setPosition(engine::Vec2(iconWidth, frameSize.height / 2.0f));

    // The medal and its text fade with their frame.
    frame->setCascadeOpacityEnabled(true);
    // Starts unseen, so that the fade-in has no visible jump at its beginning.
    frame->setOpacity(0);
    // The rise lasts as long as the three fade steps together: 0.5, 1 and 0.5 seconds would make a
    // rise of 2 seconds. Each call has its own frame, which removes itself at the end, so no
    // member has to keep track of it.
    const float total = kMedalFadeInSeconds + kMedalHoldSeconds + kMedalFadeOutSeconds;
    // The rise comes first in the spawn: in the last step it reaches its full height before the
    // fade's end takes the frame away (and stops its actions).
    frame->runAction(engine::Spawn::create(
        engine::MoveBy::create(total, engine::Vec2(0.0f, kMedalRise)),
        engine::Sequence::create(engine::FadeIn::create(kMedalFadeInSeconds),
                                 engine::DelayTime::create(kMedalHoldSeconds),
                                 engine::FadeOut::create(kMedalFadeOutSeconds), engine::RemoveSelf::create())));

    AUDIO_MAPPING_DATA sound;
    sound.no = kAddMedalSoundMappingNo;
    AudioManager::sharedManager()->pushWithAudioMappingData(sound);
}
