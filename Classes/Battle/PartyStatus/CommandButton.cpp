/*
 * Draws a command button as stacked sprites with a name label, keeps its state and reports taps to
 * an observer. setupWithCommand() copies the command, lets the resource object choose picture
 * files from the copy and leaves the button disabled or blank; setMode() changes the look later.
 * selected(), unselected() and setBanned() record flags and depth, and update() brings the
 * selection picture and the ban effect in line with them. The parts may hang on another parent,
 * while the effects stay children of the button and are found by tag. Touches come from the
 * button's own listener or through tappedBegan().
 */
#include "Battle/PartyStatus/CommandButton.h"

#include "Battle/BattleCharacter.h"
#include "Battle/PartyStatus/CommandButtonObserver.h"
#include "Battle/PartyStatus/CommandResourcePicker.h"
#include "Core/Save/SaveData.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/text/Label.h"

namespace {

constexpr int kZMode = 2;
constexpr int kZSelect = 3;
constexpr int kZType = 4;
constexpr int kZTarget = 5;
// Effects lie above the badges but below the name, which stays readable while the glow plays.
constexpr int kZEffect = 6;
constexpr int kZLabel = 7;
// A selected button lies under the others, so their glow is not covered.
constexpr int kZSelected = 1;
constexpr int kZUnselected = 100;

constexpr const char* kDisabledFrame = "battle-btn_3.png";
constexpr const char* kDisabledSelectedFrame = "battle-btn.png";
constexpr float kLabelFontSize = 17.0f;
constexpr int kSilenceAbnormalId = 6;

// Glow blending: the picture lightens what lies under it.
constexpr engine::BlendFunc kGlowBlend{engine::BlendFunc::DST_ALPHA, engine::BlendFunc::ONE};

// Out of 255: a blank button's label is at about 30 percent, an enabled one's at full strength and
// that of the other modes at 60 percent.
std::uint8_t labelOpacityOfMode(CommandButton::Mode mode)
{
    switch (mode) {
    case CommandButton::MODE_BLANK:
        return 76;
    case CommandButton::MODE_ENABLE:
        return 255;
    default:
        return 153;
    }
}

// The command's name with its "#" breaks as line breaks.
std::string nameLines(const std::string& name)
{
    std::string lines = name;
    for (char& c : lines) {
        if (c == '#') {
            c = '\n';
        }
    }
    return lines;
}

// A new command holding what the given one would save.
CharacterCommand* copyOf(CharacterCommand* command)
{
    // The copy is made by a round trip through the save data, so state that saveData() does not
    // write is not carried over. If no copy can be created, the button ends up without a command
    // and is treated as blank.
    SaveData* saved = command->saveData();
    CharacterCommand* copy = CharacterCommand::create();
    if (copy == nullptr) {
        return nullptr;
    }
    copy->setupWithData(copy->restoredLoadData(saved ? saved->getDataDictionary() : nullptr));
    return copy;
}

} // namespace

CommandButton* CommandButton::createWithChildsParent(engine::Node* parent, const engine::Vec2& adjust)
{
    auto* button = new CommandButton();
    // Both have to be set before init(), because init() already adds the parts and addChild()
    // reads them to choose the parent and the offset.
    button->_childsParent = parent;
    button->_childsAdjust = adjust;
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

CommandButton::~CommandButton()
{
    // The listener's callbacks hold a bare pointer to this button, so they must not outlive it.
    removeTouchEvent();
}

bool CommandButton::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    _resource = CommandButtonResource::create();
    initSubLayers();
    return true;
}

// Creates the parts with starting pictures; setupWithCommand() replaces them. The label takes its
// place from the mode sprite, so that sprite has to be made first.
void CommandButton::initSubLayers()
{
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    _modeSprite = createSprite(CommandButtonResource::kBlankFile);
    _selectSprite = createSprite("battle-btn_2.png");
    _typeSprite = createSprite("battle-btn_skill_attack.png");
    _targetSprite = createSprite("battle-btn_random.png");
    const float scale = engine::Director::getInstance()->getFrameSize().width / 640.0f;
    _nameLabel = engine::Label::createWithBMFont(kFontFile, kBlankName, engine::TextHAlignment::CENTER);
    if (_nameLabel) {
        _nameLabel->setBMFontSize(kLabelFontSize * scale);
        _nameLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _nameLabel->setColor(engine::Color3B::WHITE);
        if (_modeSprite) {
            _nameLabel->setPosition(_modeSprite->getPosition());
        }
    }
    addPart(_modeSprite.get(), kZMode);
    addPart(_selectSprite.get(), kZSelect);
    addPart(_typeSprite.get(), kZType);
    addPart(_targetSprite.get(), kZTarget);
    addPart(_nameLabel.get(), kZLabel);
}

void CommandButton::addPart(engine::Node* part, int zOrder)
{
    if (part == nullptr) {
        return;
    }
    // The depth is stored on the part before it is added, because addChild() has no depth argument
    // and takes it from the child.
    part->setLocalZOrder(zOrder);
    addChild(part);
}

// Without a separate parent this is a plain add. Otherwise the child is moved by the adjustment
// and given to that parent: with an adjustment of (10, 5), a part at (50, 20) lands at (60, 25).
// The offset is applied on each call, so adding the same child again would shift it further.
void CommandButton::addChild(engine::Node* child)
{
    if (child == nullptr) {
        return;
    }
    if (_childsParent == nullptr) {
        engine::Layer::addChild(child);
        return;
    }
    child->setPosition(child->getPosition() + _childsAdjust);
    _childsParent->addChild(child, child->getLocalZOrder());
}

engine::Sprite* CommandButton::createSprite(const std::string& file)
{
    engine::Sprite* sprite = engine::Sprite::create();
    if (sprite == nullptr) {
        return nullptr;
    }
    setTextureOfSprite(sprite, file);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = sprite->getContentSize();
    // Half the size with a centred anchor puts the lower left corner at the button's origin, so
    // pictures of different sizes line up there and not at their centres.
    sprite->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    return sprite;
}

// Looks the picture up among the sprite frames already in the cache. When the name is unknown, the
// sprite keeps the picture it had.
void CommandButton::setTextureOfSprite(engine::Sprite* sprite, const std::string& file)
{
    // An empty name is a picture no command has (a badge-less status): nothing to look up.
    if (sprite == nullptr || file.empty()) {
        return;
    }
    engine::String* url = ResourcesManager::makeFileUrl(kImageFolder, file.c_str());
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(url->getCString());
    if (frame == nullptr) {
        return;
    }
    sprite->setSpriteFrame(frame);
}

// Only MODE_DISABLE has a fixed selection picture; the other modes, a sealed button included, use
// the one the resource picked for the command.
std::string CommandButton::getSelectedFileOfMode() const
{
    if (_mode == MODE_DISABLE) {
        return kDisabledSelectedFrame;
    }
    return _resource ? _resource->getFileForSelected() : std::string();
}

void CommandButton::setupModeSprite()
{
    std::string file;
    switch (_mode) {
    case MODE_BLANK:
        file = CommandButtonResource::kBlankFile;
        break;
    case MODE_ENABLE:
        file = _resource ? _resource->getFileForCanUse() : std::string();
        break;
    default:
        file = kDisabledFrame;
        break;
    }
    setTextureOfSprite(_modeSprite.get(), file);
}

void CommandButton::setupSelectedSprite()
{
    setTextureOfSprite(_selectSprite.get(), getSelectedFileOfMode());
}

// Clears the text for a blank button but leaves it alone in other modes, so setupWithCommand() has
// to set the name itself.
void CommandButton::setupNameLabel()
{
    if (!_nameLabel) {
        return;
    }
    if (_mode == MODE_BLANK) {
        _nameLabel->setString(kBlankName);
    }
    _nameLabel->setColor(engine::Color3B::WHITE);
    _nameLabel->setOpacity(labelOpacityOfMode(_mode));
}

void CommandButton::setMode(Mode mode)
{
    // An unchanged mode reloads nothing, so code that changes the command has to refresh the
    // pictures itself.
    if (mode == _mode) {
        return;
    }
    _mode = mode;
    setupModeSprite();
    setupSelectedSprite();
    setupNameLabel();
}

// Silence seals the commands from index 1 on, while index 0 keeps the mode passed in: a silenced
// unit with MODE_ENABLE gets MODE_ENABLE for index 0 and MODE_SEAL for index 2.
CommandButton::Mode CommandButton::getModeWithCharacterAbnormalStatus(BattleCharacter* character, int index, Mode mode)
{
    if (character != nullptr && index >= 1 && character->isAddedAbnormalEffect(kSilenceAbnormalId)) {
        return MODE_SEAL;
    }
    return mode;
}

// Does nothing for a null command. The copy comes first, then the resource, because the file names
// read below depend on both. The button ends up unselected and disabled, and enabling it is left
// to a later setMode().
void CommandButton::setupWithCommand(CharacterCommand* command)
{
    if (command == nullptr) {
        return;
    }
    _command = copyOf(command);
    if (_resource) {
        _resource->setupWithCommand(_command.get());
    }
    if (getCommandID() == CharacterCommand::kBlankID) {
        setupForBlank();
        return;
    }
    removeAllEffect();
    setMode(MODE_DISABLE);
    unselected();
    // Needed although setMode() was just called: if the button was already disabled, that call
    // returned early.
    setupModeSprite();
    if (_typeSprite) {
        setTextureOfSprite(_typeSprite.get(), _resource ? _resource->getFileForType() : std::string());
        _typeSprite->setVisible(true);
    }
    if (_targetSprite) {
        const std::string target = _resource ? _resource->getFileForTarget() : std::string();
        // A command without a target badge hides the sprite and leaves its old picture in place.
        const bool shown = !target.empty() && target != CommandResourcePicker::kTargetNone;
        _targetSprite->setVisible(shown);
        if (shown) {
            setTextureOfSprite(_targetSprite.get(), target);
            _targetSprite->setOpacity(200);
        }
    }
    if (_selectSprite) {
        setupSelectedSprite();
        _selectSprite->setVisible(_selected);
    }
    if (_nameLabel && _command) {
        _nameLabel->setString(nameLines(_command->getName()));
    }
    setupNameLabel();
    if (_modeSprite) {
        // The touch area is computed from this size, so it follows the picture of the current
        // mode.
        setContentSize(_modeSprite->getBoundingBox().size);
    }
    // Comes after setMode(), because setBanned() ignores a blank button and the mode may have been
    // blank until then.
    setBanned(_command && _command->isBan());
}

void CommandButton::setupForBlank()
{
    removeAllEffect();
    setMode(MODE_BLANK);
    setupModeSprite();
    setupNameLabel();
    for (engine::Sprite* sprite : {_typeSprite.get(), _targetSprite.get(), _selectSprite.get()}) {
        if (sprite) {
            sprite->setVisible(false);
        }
    }
    if (_modeSprite) {
        setContentSize(_modeSprite->getBoundingBox().size);
    }
}

// A banned button refuses selection and is put back to unselected. The picture does not change
// here but at the next update().
void CommandButton::selected()
{
    if (_banFlag) {
        unselected();
        return;
    }
    _selected = true;
    setLocalZOrder(kZSelected);
}

void CommandButton::unselected()
{
    _selected = false;
    setLocalZOrder(kZUnselected);
}

void CommandButton::setBanned(bool banned)
{
    if (_mode == MODE_BLANK) {
        return;
    }
    if (banned) {
        unselected();
    }
    _banFlag = banned;
}

int CommandButton::getCommandID() const
{
    return _command ? _command->getID() : CharacterCommand::kBlankID;
}

// A ban takes precedence and skips the selection handling. It may ask for the ban effect on each
// call, since playBanningEffect() returns when one is there. Otherwise work is done just when the
// picture and the flag differ.
void CommandButton::update(float /*dt*/)
{
    if (_banFlag) {
        playBanningEffect();
        return;
    }
    if (_selectSprite && _selectSprite->isVisible() != _selected) {
        _selectSprite->setVisible(_selected);
        if (!_selected) {
            removeAllEffect();
        }
    }
}

void CommandButton::removeAllEffect()
{
    for (int tag : {kTagEffectOther, kTagSelectingEffect, kTagBanningEffect}) {
        removeChildByTag(tag);
    }
}

// Plays one glow at a time: while a tagged glow exists, further calls return. A pulse lasts 1.0 +
// 1.2 + 1.0 + 0.6 = 3.8 seconds and then removes itself, which lets the next call start a new one;
// the last 0.6 seconds are a dark pause.
void CommandButton::playSelectingEffect()
{
    if (!_selected || getChildByTag(kTagSelectingEffect) != nullptr) {
        return;
    }
    engine::Sprite* glow = createSprite(getSelectedFileOfMode());
    if (glow == nullptr) {
        return;
    }
    glow->setBlendFunc(kGlowBlend);
    glow->setOpacity(0);
    glow->setScale(0.85f, 0.7f);
    glow->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(1.0f, 128), engine::ScaleTo::create(1.0f, 1.0f)),
        engine::DelayTime::create(1.2f), engine::FadeTo::create(1.0f, 0), engine::DelayTime::create(0.6f),
        engine::RemoveSelf::create()));
    // Calls the base class directly, past this class's addChild(), so the glow stays on the button
    // where getChildByTag() and removeAllEffect() can find it.
    engine::Layer::addChild(glow, kZEffect, kTagSelectingEffect);
}

void CommandButton::playBanningEffect()
{
    if (getChildByTag(kTagBanningEffect) != nullptr) {
        return;
    }
    engine::Sprite* chain =
        createSprite(_resource ? _resource->getFileForBanned() : CommandResourcePicker::kBannedFile);
    if (chain == nullptr) {
        return;
    }
    chain->setScale(0.8f, 0.0f);
    engine::Action* grow = engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, 1.0f), 0.3f);
    // The action carries the same tag as the sprite, so playTapEffectOfBanned() can tell that the
    // picture is still growing.
    grow->setTag(kTagBanningEffect);
    chain->runAction(grow);
    engine::Layer::addChild(chain, 0, kTagBanningEffect);
}

// Does nothing before the ban picture exists or while it is still moving. Otherwise it jumps up 5
// points and springs back by 5, from y = 30 to 35 and back to 30, so repeated taps do not make it
// drift.
void CommandButton::playTapEffectOfBanned()
{
    engine::Node* chain = getChildByTag(kTagBanningEffect);
    if (chain == nullptr || chain->getActionByTag(kTagBanningEffect) != nullptr) {
        return;
    }
    constexpr float kLift = 5.0f;
    chain->setPosition(chain->getPosition() + engine::Vec2(0.0f, kLift));
    engine::Action* settle =
        engine::EaseElasticOut::create(engine::MoveBy::create(1.0f, engine::Vec2(0.0f, -kLift)), 0.3f);
    settle->setTag(kTagBanningEffect);
    chain->runAction(settle);
}

// ---- touches ----------------------------------------------------------------------------------

void CommandButton::onEnter()
{
    engine::Layer::onEnter();
    registerTouchEvent();
}

void CommandButton::onExit()
{
    removeTouchEvent();
    engine::Layer::onExit();
}

void CommandButton::registerTouchEvent()
{
    _touchListener.add(
        this, [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); });
}

void CommandButton::removeTouchEvent()
{
    _touchListener.remove(this);
}

bool CommandButton::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (touch == nullptr) {
        return false;
    }
    // The point is converted to the button's own space because getTouchRect() is relative to its
    // lower left corner.
    return getTouchRect().containsPoint(convertToNodeSpace(touch->getLocation()));
}

// A banned button answers with the shake alone and the observer hears nothing. The position is not
// tested again here.
void CommandButton::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (_banFlag) {
        playTapEffectOfBanned();
        return;
    }
    if (isSelectable() && _observer != nullptr) {
        _observer->tappedButton(this);
    }
}

engine::Rect CommandButton::getTouchRect()
{
    const engine::Size size = getContentSize();
    // Reaches 18 points below the button and 22 above it: a height of 60 gives y from -18 to 82.
    return engine::Rect(0.0f, -18.0f, size.width, size.height + 40.0f);
}

engine::Vec2 CommandButton::getGlobalPosition()
{
    engine::Node* parent = getParent();
    // The position is in the parent's space, so the parent has to convert it; without one it is
    // returned as it is.
    return parent != nullptr ? parent->convertToWorldSpace(getPosition()) : getPosition();
}

void CommandButton::dragItemInit()
{
    // Drops the button's own listener, so taps then have to come in through tappedBegan() or
    // dragInside(); reregisterTouchEvent() undoes this.
    removeTouchEvent();
}

void CommandButton::reregisterTouchEvent()
{
    // Removing first keeps the button from being registered twice when it still has its listener.
    removeTouchEvent();
    registerTouchEvent();
}

// Runs a whole tap in one call. The answer of the hit test is not used, so the caller decides that
// the touch belongs to this button.
void CommandButton::tappedBegan(engine::Touch* touch, engine::Event* event)
{
    onTouchBegan(touch, event);
    onTouchEnded(touch, event);
}

void CommandButton::dragInside(engine::Touch* touch, engine::Event* event)
{
    tappedBegan(touch, event);
}
