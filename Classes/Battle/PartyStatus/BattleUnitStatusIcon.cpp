/*
 * Shows a unit as a framed face with a targeting mark, keeps its order-number sprite up to date
 * and lets a tap make the unit the target. createWithRect makes an icon without a unit;
 * setupWithCharacter ties it to one by number, builds the face, shrinks the icon to nothing and
 * starts the timed update, and enterBattle grows it to full size. setupForDisplayOnly gives a
 * still face instead. The flag _updateEnable governs both the update and the touches. Faces are
 * put together in a render texture from background, picture and frame, unless a finished picture
 * file already exists.
 */
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"

#include "Battle/Action/BattleAttackTypeConfig.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/Character.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Resource/CharacterIconInitializer.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>
#include <utility>

namespace {

constexpr float kPictureScale = 0.6f;
constexpr float kCropMargin = 10.0f;
// 16-bit depth buffer of the face picture.
constexpr unsigned int kDepth16 = 33189;
const engine::Vec2 kPictureShift(-3.0f, 4.0f);
// Where an icon skeleton's root stands in the icon: the bottom middle, above the frame's edge.
constexpr float kSkeletonFootY = 5.0f;

engine::Sprite* battlePackSprite(const char* name)
{
    // Asking the cache first gives null for a frame that is not loaded, and callers treat such a
    // sprite as optional.
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr
               ? engine::Sprite::createWithSpriteFrameName(name)
               : nullptr;
}

engine::Sprite* cardPicture(int cardID)
{
    // Card 12 is read from phtml/sp/image/card/char/12.png.
    engine::String* file = engine::String::createWithFormat("phtml/sp/image/card/char/%d.png", cardID);
    return engine::Sprite::create(file->getCString());
}

} // namespace

BattleUnitStatusIcon* BattleUnitStatusIcon::createWithRect(const engine::Rect& rect)
{
    auto* icon = new BattleUnitStatusIcon();
    if (!icon->init() || !icon->initWithRect(rect)) {
        // The new object holds one reference of its own, which has to be given back by hand on
        // failure. On success autorelease takes it over, so the caller must add or retain the icon
        // to keep it.
        icon->release();
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

BattleUnitStatusIcon::~BattleUnitStatusIcon()
{
    removeTouchEvent();
}

bool BattleUnitStatusIcon::initWithRect(const engine::Rect& rect)
{
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // A layer ignores its anchor unless told otherwise. With the anchor in force, rect.origin is
    // the icon's centre: an origin of (100, 50) and a size of 80 by 80 cover x from 60 to 140 and
    // y from 10 to 90.
    ignoreAnchorPointForPosition(false);
    setPosition(rect.origin);
    setContentSize(rect.size);
    _numberIcon = engine::Sprite::create();
    // The number sprite is required and its absence fails the creation, while the targeting mark
    // below may be missing.
    if (!_numberIcon) {
        return false;
    }
    _numberIcon->setVisible(false);
    _targetingMark = battlePackSprite("target_blue.png");
    if (_targetingMark) {
        _targetingMark->setPosition(engine::Vec2(rect.size.width / 2.0f, rect.size.height / 2.0f));
        addChild(_targetingMark.get());
        setupTargetingMark();
    }
    return true;
}

BattleCharacter* BattleUnitStatusIcon::character() const
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data != nullptr && _characterNumber != 0 ? data->getCharacterByNumber(static_cast<int>(_characterNumber))
                                                    : nullptr;
}

void BattleUnitStatusIcon::setupWithCharacter(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    // The number is kept even for a unit that is not on the field, but the cleared flag then stops
    // updates and touches.
    _characterNumber = character->getCharacterNumber();
    unscheduleAllCallbacks();
    _updateEnable = false;
    // Off the field the icon stays idle and keeps whatever picture and scale it had.
    if (character->getPositionStatus() != BattleCharacter::POSITION_STATUS_FIELD) {
        return;
    }
    setupCharacterBySprite(character);
    setupTargetingMark();
    updateNumberIcon(character);
    // At scale 0 the icon cannot be seen, and enterBattle, which ignores an icon of full size, can
    // grow it again.
    setScale(0.0f);
    // The flag has to be on before the first scheduled update, which would otherwise remove itself
    // from the scheduler.
    _updateEnable = true;
    scheduleIconUpdate();
}

void BattleUnitStatusIcon::setupForDisplayOnly(BattleCharacter* character)
{
    // A null character clears the number but leaves an existing picture in place.
    _characterNumber = character != nullptr ? character->getCharacterNumber() : 0;
    if (character != nullptr) {
        setupCharacterBySprite(character);
    }
    setTargetingMarkEnable(false);
    if (_numberIcon) {
        _numberIcon->setVisible(false);
    }
    removeTouchEvent();
    // onEnter registers touches and schedules the update again, so removing them here is not
    // enough if the icon enters a scene later. The false flag then makes onTouchBegan refuse and
    // update unschedule itself.
    _updateEnable = false;
    unscheduleAllCallbacks();
}

void BattleUnitStatusIcon::scheduleIconUpdate()
{
    schedule(ENGINE_SCHEDULE_SELECTOR(BattleUnitStatusIcon::update), kUpdateInterval);
}

void BattleUnitStatusIcon::update(float /*dt*/)
{
    if (_characterNumber == 0 || !_updateEnable) {
        unschedule(ENGINE_SCHEDULE_SELECTOR(BattleUnitStatusIcon::update));
        return;
    }
    // The unit may be gone by now; both calls below do nothing for null.
    BattleCharacter* unit = character();
    updateTargetingMark(unit);
    updateNumberIcon(unit);
}

void BattleUnitStatusIcon::updateNumberIcon(BattleCharacter* character)
{
    // Comparing with the last order shown keeps the texture from being reloaded and the animation
    // from restarting at every update.
    if (character == nullptr || !_numberIcon || character->getATOrder() == _atOrder) {
        return;
    }
    _atOrder = character->getATOrder();
    // A negative order means there is no number to show. It is remembered as well, so the next
    // order from 0 upwards counts as a change and brings the sprite back.
    if (_atOrder < 0) {
        _numberIcon->setVisible(false);
        _numberIcon->stopAllActions();
        return;
    }
    // The order is padded to two digits: 3 gives b03.png and 12 gives b12.png.
    engine::String* file = engine::String::createWithFormat("images/battle/b%02d.png", _atOrder);
    _numberIcon->setTexture(file->getCString());
    _numberIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _numberIcon->setVisible(true);
    // Ends a pop that is still running, so that two scalings do not work on the sprite at once.
    _numberIcon->stopAllActions();
    // Shrinks to 0.7 in 0.1 seconds, then swings slightly past full size and settles at 1.0 over
    // 0.4 seconds.
    _numberIcon->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.7f),
                                                    engine::EaseBackOut::create(engine::ScaleTo::create(0.4f, 1.0f))));
}

void BattleUnitStatusIcon::setTargetingMarkEnable(bool enable)
{
    if (!_targetingMark) {
        return;
    }
    if (!enable) {
        // Stopping the actions also removes the tagged spin, which is how updateTargetingMark
        // knows to start a new one next time.
        _targetingMark->stopAllActions();
    }
    _targetingMark->setVisible(enable);
}

void BattleUnitStatusIcon::setupTargetingMark()
{
    if (!_targetingMark) {
        return;
    }
    _targetingMark->setLocalZOrder(kZTargetingMark);
    _targetingMark->setVisible(false);
}

void BattleUnitStatusIcon::updateTargetingMark(BattleCharacter* unit)
{
    if (unit == nullptr || !_targetingMark) {
        return;
    }
    BattleDataManager* data = BattleStepContext::dataManager();
    // The mark belongs to the one unit the data manager names as target, so a tap on another icon
    // moves it at the next updates.
    const bool targeting =
        data != nullptr && data->searchTargetingCharacter(BattleCharacter::CHARACTER_TYPE_UNIT) == unit;
    if (!targeting) {
        setTargetingMarkEnable(false);
        return;
    }
    // The spin repeats by itself; starting it only when none is running keeps each update from
    // setting it back to its beginning.
    if (_targetingMark->getActionByTag(kTagTargetingAction) == nullptr) {
        // A stopped spin can leave the mark at any angle, so a new one begins from a fixed
        // position.
        _targetingMark->setRotation(0.0f);
        // One round lasts 7.6 seconds: 2.0 turning, 0.2 shrinking, 0.2 waiting, 0.2 growing and
        // 5.0 at rest.
        engine::Action* spin = engine::RepeatForever::create(engine::Sequence::create(
            engine::EaseBackOut::create(engine::RotateTo::create(2.0f, 720.0f)), engine::ScaleTo::create(0.2f, 0.9f),
            engine::DelayTime::create(0.2f), engine::ScaleTo::create(0.2f, 1.0f), engine::DelayTime::create(5.0f)));
        spin->setTag(kTagTargetingAction);
        _targetingMark->runAction(spin);
    }
    _targetingMark->setVisible(true);
}

void BattleUnitStatusIcon::enterBattle(float delay, int tag)
{
    if (getScaleX() >= 1.0f) {
        return;
    }
    // The wait is 0.2 seconds longer than asked: a delay of 0.5 starts the growth after 0.7
    // seconds and ends it after 1.2.
    engine::Action* grow = engine::Sequence::create(engine::DelayTime::create(delay + 0.2f),
                                                    engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f)));
    grow->setTag(tag);
    runAction(grow);
}

// ---- picture ----------------------------------------------------------------------------------

engine::Rect BattleUnitStatusIcon::faceCropRect(const engine::Size& icon, const engine::Size& picture,
                                                const engine::Vec2& scale, const engine::Vec2& offset)
{
    // Finds the part of the picture that fills the icon less its margin once scaled, so neither
    // scale may be zero. An icon of 110 by 110, a picture of 400 by 600, scale 0.5 and offset (5,
    // -5) give a side of 100 / 0.5 = 200, a centre of (210, 230) and the rectangle (110, 130, 200,
    // 200). The centre lies at 0.4 of the height, not the middle, and offsets are in icon units,
    // hence divided by the scale.
    const float width = std::floor((icon.width - kCropMargin) / scale.x);
    const float height = std::floor((icon.height - kCropMargin) / scale.y);
    const engine::Vec2 centre(picture.width * 0.5f + offset.x / scale.x, picture.height * 0.4f + offset.y / scale.y);
    return engine::Rect(std::floor(centre.x - width * 0.5f), std::floor(centre.y - height * 0.5f), width, height);
}

void BattleUnitStatusIcon::setupCharacterBySprite(BattleCharacter* character)
{
    Character* record = character->getCharacterData();
    if (record == nullptr) {
        return;
    }
    if (_pictureSprite) {
        // The old picture has to leave the child list before the reference is dropped, or it would
        // stay on the icon beside the new one.
        _pictureSprite->removeFromParent();
        _pictureSprite.reset();
    }
    // The face the unit icon step rendered from the unit's skeleton comes first; without one the
    // card picture (or the placeholder card) is drawn here.
    const std::string rendered = CharacterIconInitializer::iconFilePath(character->getCharacterNumber());
    if (engine::FileUtils::getInstance()->isFileExist(rendered)) {
        _pictureSprite = engine::Sprite::create(rendered);
    }
    // This also catches a rendered file that exists but cannot be loaded.
    if (!_pictureSprite) {
        _pictureSprite = createIconSprite(getContentSize(), character->getAttackAttributeType(), record->getMasterID(),
                                          character->getAttackType());
    }
    if (!_pictureSprite) {
        return;
    }
    _pictureSprite->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    addChild(_pictureSprite.get(), kZPicture);
}

engine::Sprite* BattleUnitStatusIcon::createIconSprite(const engine::Size& size, int attribute, int cardID,
                                                       int attackType)
{
    engine::Sprite* picture = cardPicture(cardID);
    if (picture == nullptr) {
        // A card without a picture of its own gets the fallback card; if that is missing too, the
        // icon is left without a face.
        picture = cardPicture(kFallbackCardID);
    }
    if (picture == nullptr) {
        return nullptr;
    }
    engine::Vec2 scale(1.0f, 1.0f);
    engine::Vec2 offset(0.0f, 0.0f);
    // Each attack type can bring its own scale and shift for the face; without a config they stay
    // at 1 and 0.
    if (BattleAttackTypeConfig* config = ResourcesManager::sharedManager()->getAttackTypeConfigByType(attackType)) {
        scale = config->getFaceIconScale();
        offset = config->getFaceIconPosition();
    }
    // Has to come before the crop, which needs the final scale: a configured 1.5 becomes 0.6 * 1.5
    // = 0.9.
    scale = engine::Vec2(kPictureScale * scale.x, kPictureScale * scale.y);
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    // The full picture size is read before the texture rectangle is set, because setting it
    // changes the content size.
    picture->setTextureRect(faceCropRect(size, picture->getContentSize(), scale, offset));
    picture->setPosition(centre + kPictureShift);
    picture->setScale(scale.x, scale.y);
    picture->setFlippedX(true);

    engine::RenderTexture* texture = renderFramed(size, attribute, picture);
    if (texture == nullptr) {
        return nullptr;
    }
    // Only the drawn texture is carried over into the new sprite; the render texture node is not
    // kept.
    engine::Sprite* face = engine::Sprite::createWithTexture(texture->getSprite()->getTexture());
    if (face == nullptr) {
        return nullptr;
    }
    // Smooth filtering matters because the icon is drawn at changing sizes while enterBattle grows
    // it.
    face->getTexture()->setAntiAliasTexParameters();
    // What is drawn into a texture lies upside down in it.
    face->setFlippedY(true);
    return face;
}

// The picture can be any node, which lets the card sprite and the skeleton share this code.
// Without a picture the result is null, while a missing background or frame is simply left out.
engine::RenderTexture* BattleUnitStatusIcon::renderFramed(const engine::Size& size, int attribute,
                                                          engine::Node* picture)
{
    engine::RenderTexture* texture =
        picture != nullptr ? engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                           engine::Texture2D::PixelFormat::RGBA8888, kDepth16)
                           : nullptr;
    if (texture == nullptr) {
        return nullptr;
    }
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    engine::Sprite* background = battlePackSprite("unit_frame_bg.png");
    engine::String* frameFile = ResourcesManager::makeFileUrl(
        "images/battle", ResourcesManager::getFrameFileNameByAttribute(attribute).c_str());
    engine::Sprite* frame = engine::Sprite::create(frameFile->getCString());
    for (engine::Sprite* part : {background, frame}) {
        if (part != nullptr) {
            part->setPosition(centre);
        }
    }
    // Starts from a fully transparent texture, so parts that nothing covers stay see-through. The
    // drawing has to happen between this call and end().
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The order is the layering: background first, then the picture, and the frame last so that it
    // covers the picture's edges.
    for (engine::Node* part : {static_cast<engine::Node*>(background), picture, static_cast<engine::Node*>(frame)}) {
        if (part != nullptr) {
            // The parts have no parent here; the identity transform makes their own positions
            // count directly from the texture's corner.
            part->visit(texture->getRenderer(), engine::AffineTransform::IDENTITY);
        }
    }
    texture->end();
    return texture;
}

engine::RenderTexture* BattleUnitStatusIcon::renderSkeletonIcon(const engine::Size& size, int attribute,
                                                                std::shared_ptr<const engine::SkeletonData> skeleton,
                                                                std::shared_ptr<const engine::Atlas> atlas)
{
    if (!skeleton || !atlas) {
        return nullptr;
    }
    // Both pointers are handed on by move and are empty afterwards, so they are checked before
    // this line.
    engine::SkeletonAnimation* face = engine::SkeletonAnimation::createWithData(std::move(skeleton), std::move(atlas));
    if (face == nullptr) {
        return nullptr;
    }
    face->setPosition(engine::Vec2(size.width / 2.0f, kSkeletonFootY));
    // The caller gets the render texture itself, without the vertical flip that createIconSprite
    // gives its sprite.
    return renderFramed(size, attribute, face);
}

// ---- touches ----------------------------------------------------------------------------------

void BattleUnitStatusIcon::onEnter()
{
    engine::Layer::onEnter();
    // onExit drops the listener and all callbacks, so both have to be set up again each time the
    // icon enters a scene. With no unit set, the first update ends the schedule again.
    registerTouchEvent();
    scheduleIconUpdate();
}

void BattleUnitStatusIcon::onExit()
{
    // Undoes onEnter in reverse, before the base class leaves the scene.
    removeTouchEvent();
    unscheduleAllCallbacks();
    engine::Layer::onExit();
}

void BattleUnitStatusIcon::registerTouchEvent()
{
    // The callbacks hold a plain pointer to this icon, which is why the destructor removes the
    // listener as well as onExit.
    _touchListener.add(
        this, [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); });
}

void BattleUnitStatusIcon::removeTouchEvent()
{
    _touchListener.remove(this);
}

bool BattleUnitStatusIcon::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Accepting the touch is what brings onTouchEnded later. The position is not tested here, only
    // when the finger is lifted.
    return _characterNumber != 0 && _updateEnable;
}

void BattleUnitStatusIcon::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (touch == nullptr || system == nullptr || system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON) {
        return;
    }
    const engine::Size size = getContentSize();
    // The touch is turned into the icon's own coordinates, so the test starts at (0, 0) and holds
    // wherever the icon stands. A finger that slid off the icon before lifting selects nothing.
    if (!engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return;
    }
    if (BattleDataManager* data = system->getDataManager()) {
        // Only the target is set here; the mark follows when the next update finds this unit as
        // the target.
        data->setTargetingUnit(static_cast<int>(_characterNumber));
    }
    system->soundEffectPlayWithDelayAndFilepath(0.0f, kTapSound);
}
