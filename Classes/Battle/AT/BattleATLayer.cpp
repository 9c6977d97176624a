/*
 * Builds the gauge strip and keeps its figures bound to the characters of the running wave. init
 * makes the pictures, the figures and an empty symbol array, so both arrays exist before update
 * walks them; setupIcons later adds the figures as children. A wave start binds units to the first
 * ten slots and enemies to the rest, with dummies in the free ones. Afterwards characters and
 * figures find each other through the character number a figure carries. updateSetupStage takes
 * the limits from the end monitor, which must therefore have been set up for the wave first.
 */
#include "Battle/AT/BattleATLayer.h"

#include "Battle/AT/BattleATIcon.h"
#include "Battle/AT/BattleATIconForProgress.h"
#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/Action/CutinSupport.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleCharacterForMonitoring.h"
#include "Battle/BattleCharacterOwner.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleUnit.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/actions/EaseOut.h"
#include "engine/actions/RotateTo.h"
#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTag = "BattleATLayer";
constexpr const char* kCaptionFont = "fonts/gsan-serif2.fnt";

BattleCharacter* findCharacter(unsigned int number)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data ? data->getCharacterByNumber(static_cast<int>(number)) : nullptr;
}

engine::Sprite* battlePicture(const char* file)
{
    engine::Sprite* sprite = engine::Sprite::create(CutinSupport::battleImage(file));
    if (!sprite) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no picture images/battle/%s", file);
    }
    return sprite;
}

// Applies a pending wait back to the character's wait (or, while an abnormal effect stops its
// AT, to the wait it restarts from); returns the wait its figure moves to, or a negative value
// when nothing was pending.
float applyWaitBack(BattleCharacter* character)
{
    // A null character, such as a failed cast in setupForAfterPlay, also gives the negative value,
    // and the caller skips it before using the pointer.
    if (!character || !character->isTargetEnable() || !(character->getWaitBack() > 0.0f)) {
        return -1.0f;
    }
    float value = 0.0f;
    if (character->isAddedAbnormalEffectOfATStop()) {
        // The restart wait is only ever set over a cleared one.
        value = character->getRestartWait() + character->getWaitBack();
        // The sum is taken before this reset, which would otherwise lose the old restart wait: 30
        // with 20 pending becomes 50.
        character->resetRestartWait();
        character->setRestartWait(value);
    } else {
        character->addWait(character->getWaitBack());
        value = character->getWait();
    }
    // Cleared here so that the next call does not push the same character back a second time.
    character->resetWaitBack();
    return value;
}

// Null for a missing array, an index past the end or an object of another type, so callers can
// loop over the fixed slot counts even when fewer figures were made.
BattleATIcon* iconAt(engine::Array* icons, unsigned int index)
{
    return icons && index < icons->count() ? dynamic_cast<BattleATIcon*>(icons->getObjectAtIndex(index)) : nullptr;
}

} // namespace

BattleATLayer::~BattleATLayer()
{
    releaseSymbolIcons();
}

bool BattleATLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    setupSubLayers();
    createIcons();
    initSymbolIcons();
    return true;
}

void BattleATLayer::setupSubLayers()
{
    const engine::Vec2 centre(kWidth * 0.5f, kHeight * 0.5f);
    if (engine::Sprite* header = battlePicture("battle-haeder.png")) {
        header->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        header->setPosition(centre);
        addChild(header);
    }
    const int size = LabelUtils::frameFontSize(12.0f);
    const struct {
        const char* text;
        engine::Vec2 position;
        engine::Color3B colour;
    } captions[] = {
        {"ENEMY", engine::Vec2(10.0f, 23.0f), engine::Color3B(255, 20, 20)},
        {"PLAYER", engine::Vec2(10.0f, 2.0f), engine::Color3B(15, 255, 255)},
    };
    for (const auto& caption : captions) {
        if (KWLabel* label = KWLabel::createWithBMFont(caption.text, kCaptionFont, size)) {
            label->setAnchorPoint(engine::Vec2::ZERO);
            label->setPosition(caption.position);
            label->setColor(caption.colour);
            addChild(label);
        }
    }
    if (engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName("action.png")) {
        marker->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // At y 54 the marker's centre lies above the strip, which is 40 high; x 592 puts it close
        // to where the end-wait figure stops.
        marker->setPosition(engine::Vec2(592.0f, 54.0f));
        addChild(marker);
    } else {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no sprite frame action.png of images/battle_pack");
    }
}

void BattleATLayer::createIcons()
{
    _icons = engine::Array::create();
    for (int i = 0; i < kIconCount; ++i) {
        if (BattleATIcon* icon = BattleATIcon::create()) {
            // A figure that cannot be made is left out, so later ones move up a slot and iconAt
            // gives null for the last slots.
            _icons->addObject(icon);
        }
    }
}

void BattleATLayer::setupIcons()
{
    for (engine::Ref* item : *_icons) {
        auto* icon = static_cast<BattleATIcon*>(item);
        // The parent test lets this run again without adding a figure that is already on the
        // gauge.
        if (!icon->getParent()) {
            addChild(icon);
        }
    }
}

void BattleATLayer::updateStartBattle(int index)
{
    setupIconsForEnemiesByStageNum(index);
}

void BattleATLayer::setupIconsForEnemiesByStageNum(int index)
{
    BattleDataManager* data = BattleStepContext::dataManager();
    if (!data) {
        return;
    }
    engine::Array* units = data->getUnits();
    engine::Array* enemies = data->getEnemiesOfBattle(index);
    if (!units || units->count() == 0 || !enemies || enemies->count() == 0 || _icons->count() == 0) {
        // Logged only; the loops below cope with null or short arrays by falling back on dummies.
        engine::Log::writef(engine::LogLevel::Error, kTag, "assertion: no units, enemies or icons for wave %d", index);
    }
    const auto bind = [](BattleATIcon* icon, BattleCharacter* character) {
        if (!icon || !character) {
            return;
        }
        icon->setupWithCharacter(character);
        icon->setPositionAtStoppingWait();
    };
    for (unsigned int i = 0; i < static_cast<unsigned int>(kUnitIconCount); ++i) {
        BattleCharacter* unit =
            units && i < units->count() ? dynamic_cast<BattleCharacter*>(units->getObjectAtIndex(i)) : nullptr;
        // A slot without a unit asks for dummy i + 1, so slots 0 to 9 go with dummies 1 to 10.
        bind(iconAt(_icons.get(), i), unit ? unit : data->getDummyBattleUnit(static_cast<int>(i) + 1));
    }
    for (unsigned int j = 0; j < static_cast<unsigned int>(kEnemyIconCount); ++j) {
        BattleCharacter* enemy =
            enemies && j < enemies->count() ? dynamic_cast<BattleCharacter*>(enemies->getObjectAtIndex(j)) : nullptr;
        // Enemies start behind the unit slots: j = 0 takes slot 10 or dummy 11, and j = 10 takes
        // slot 20 or dummy 21.
        bind(iconAt(_icons.get(), kUnitIconCount + j),
             enemy ? enemy : data->getDummyBattleEnemy(static_cast<int>(j) + kUnitIconCount + 1));
    }
}

void BattleATLayer::updateSetupStage(int /*index*/)
{
    setupBattleEndCount(this);
    setupSymbolIcons();
}

void BattleATLayer::update(float dt)
{
    for (engine::Ref* item : *_icons) {
        static_cast<BattleATIcon*>(item)->update(dt);
    }
    for (engine::Ref* item : *_symbolIcons) {
        static_cast<BattleATIcon*>(item)->update(dt);
    }
}

void BattleATLayer::setupForAfterPlay()
{
    const auto apply = [this](engine::Array* characters) {
        if (!characters) {
            return;
        }
        for (engine::Ref* item : *characters) {
            auto* character = dynamic_cast<BattleCharacter*>(item);
            const float wait = applyWaitBack(character);
            if (wait < 0.0f) {
                continue;
            }
            if (BattleATIcon* icon = getATIconByCharacterNumber(character->getCharacterNumber())) {
                icon->playWaitBack(wait);
            }
        }
    };
    BattleCharacterOwner& owner = BattleCharacterOwner::current();
    apply(owner.getUnits());
    apply(owner.getEnemiesOfBattle(owner.getRunningBattleDataIndex()));
}

void BattleATLayer::setupResurrection()
{
    // Works from the number each figure already carries, so figures keep their slots. Only the
    // first ten are visited; the enemies' figures stay as they are.
    for (unsigned int i = 0; i < static_cast<unsigned int>(kUnitIconCount); ++i) {
        BattleATIcon* icon = iconAt(_icons.get(), i);
        if (BattleCharacter* character = icon ? findCharacter(icon->getTargetCharacterNumber()) : nullptr) {
            icon->setupWithCharacter(character);
        }
    }
}

void BattleATLayer::changeBattleUnit()
{
    for (unsigned int i = 0; i < static_cast<unsigned int>(kUnitIconCount); ++i) {
        BattleATIcon* icon = iconAt(_icons.get(), i);
        BattleCharacter* character = icon ? findCharacter(icon->getTargetCharacterNumber()) : nullptr;
        if (!character) {
            continue;
        }
        // A unit that is out of the battle has its figure dropped. One that has entered but whose
        // figure is disabled is bound again before it is shown. One that has entered with an
        // enabled figure is left alone.
        if (!character->isEnteredBattle()) {
            icon->dropoutBattle();
        } else if (!icon->isEnable()) {
            icon->setupWithCharacter(character);
            icon->enterBattle();
        }
    }
}

void BattleATLayer::updateNextStage()
{
    getOutIcons();
}

void BattleATLayer::getOutIcons()
{
    // The merged list also holds enemies and the end-wait figure; the isUnit test below lets only
    // the units' figures leave.
    engine::Array* all = getIconsWithSymbolIcons();
    for (engine::Ref* item : *all) {
        auto* icon = static_cast<BattleATIcon*>(item);
        BattleCharacter* character = findCharacter(icon->getTargetCharacterNumber());
        if (character && character->isUnit()) {
            icon->getOutForView();
        }
    }
}

BattleATIcon* BattleATLayer::getATIconByCharacterNumber(unsigned int number) const
{
    // The first match in slot order wins, so the units' figures are tried before the enemies'.
    for (engine::Ref* item : *_icons) {
        auto* icon = static_cast<BattleATIcon*>(item);
        if (icon->getTargetCharacterNumber() == number) {
            return icon;
        }
    }
    return nullptr;
}

void BattleATLayer::playIconMotion(unsigned int number, MotionID motionId)
{
    if (BattleATIcon* icon = getATIconByCharacterNumber(number)) {
        icon->playMotion(motionId);
    }
}

void BattleATLayer::placeIconAtActionEnd(unsigned int number)
{
    if (BattleATIcon* icon = getATIconByCharacterNumber(number)) {
        // Only x changes, so the figure keeps its row.
        icon->setPositionOnBar(engine::Vec2(kActionEndIconX, icon->getPositionY()), false);
    }
}

void BattleATLayer::enterIcons()
{
    for (engine::Ref* item : *_icons) {
        auto* icon = static_cast<BattleATIcon*>(item);
        // A figure whose number leads to no character is passed over and does not enter.
        if (findCharacter(icon->getTargetCharacterNumber())) {
            icon->enterBattle();
        }
    }
}

engine::Node* BattleATLayer::getBattleEndCountNode() const
{
    return getChildByTag(kBattleEndCountTag);
}

engine::Array* BattleATLayer::getIconsWithSymbolIcons() const
{
    engine::Array* all = engine::Array::create();
    all->addObjectsFromArray(_icons.get());
    all->addObjectsFromArray(_symbolIcons.get());
    return all;
}

void BattleATLayer::initSymbolIcons()
{
    _symbolIcons = engine::Array::create();
}

void BattleATLayer::removeSymbolIcons()
{
    if (!_symbolIcons) {
        return;
    }
    for (engine::Ref* item : *_symbolIcons) {
        // Only the link to the gauge is cut; the figures stay in the array until
        // releaseSymbolIcons drops it. Looping over the array and not over the layer's children
        // keeps the iteration valid during the removal.
        static_cast<engine::Node*>(item)->removeFromParent();
    }
}

void BattleATLayer::releaseSymbolIcons()
{
    removeSymbolIcons();
    _symbolIcons.reset();
}

void BattleATLayer::setupSymbolIcons()
{
    releaseSymbolIcons();
    // The new, empty array is made before the limit is checked, because update loops over it
    // without a null test even in a wave that has no wait limit.
    initSymbolIcons();
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    // The character alone proves nothing: the monitor makes one for each wave it sets up, even
    // when the wait limit is off.
    if (!monitor || !monitor->isLimitWaitEnable() || !monitor->getEndWaitCharacter()) {
        return;
    }
    BattleATIconForProgress* icon = BattleATIconForProgress::create();
    if (!icon) {
        return;
    }
    icon->setupWithCharacter(monitor->getEndWaitCharacter());
    addChild(icon);
    // As a child the figure is drawn with the gauge; through the array it gets its update calls
    // from this layer.
    _symbolIcons->addObject(icon);
}

void BattleATLayer::setupBattleEndCount(engine::Node* node)
{
    if (!node) {
        return;
    }
    // The old clock goes before any check, so a wave without a time limit ends up with none and
    // repeated calls do not stack clocks.
    node->removeChildByTag(kBattleEndCountTag);
    BattleEndMonitor* monitor = BattleStepContext::endMonitor();
    if (!monitor || !monitor->isLimitTimeEnable()) {
        return;
    }
    engine::Sprite* clock = battlePicture("battletime.png");
    if (!clock) {
        return;
    }
    clock->setTag(kBattleEndCountTag);
    clock->setAnchorPoint(engine::Vec2::ZERO);
    node->addChild(clock);
    clock->setPosition(engine::Vec2(2.0f, 0.0f));
    clock->setScaleY(1.4f);
    // The clock starts turned by 250 degrees and settles upright in half a second, slowing toward
    // the end. With the zero anchor it turns about its lower-left corner.
    clock->setRotation(250.0f);
    clock->runAction(engine::EaseOut::create(engine::RotateTo::create(0.5f, 0.0f), 2.0f));
}
