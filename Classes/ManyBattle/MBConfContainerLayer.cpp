/*
 * Fills a floor's confirmation from a ManyBattleDataSource and passes the player's choices on to
 * an observer. Nodes and button methods are bound by the names the layout gives them; onEnter then
 * settles the stamina-use label and starts the stamina copy, and update can run again after a
 * change of floor or party. A tap on a party icon goes through the handler object back to the
 * container, which turns the icon into a slot number before it tells the observer. A missing
 * observer makes taps and presses do nothing.
 */
#include "ManyBattle/MBConfContainerLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/CCBLabelTTFSharpShadowLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "ManyBattle/MBConfContainerLayerLoader.h"
#include "ManyBattle/MBConfContainerLayerObserver.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorEnemiesData.h"
#include "ManyBattle/MBFloorEnemyData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Common/QOXWidgetFill.h"
#include "QOX/HeaderFooter/QOXHeader.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitSlotIcons.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Deck/QOXDeck.h"

#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"

#include <map>

namespace {

constexpr const char* kTag = "MBConfContainerLayer";

// Both resolvers at the end of the file read this one table, so a button's name works whether the
// layout holds it as a menu item or as a control. The table is built at the first call and kept.
const SelectorTable::Table<MBConfContainerLayer>& buttons()
{
    static const SelectorTable::Table<MBConfContainerLayer> table = {
        {"actionOfBackButton", &MBConfContainerLayer::actionOfBackButton},
        {"actionOfBattleButton", &MBConfContainerLayer::actionOfBattleButton},
        {"actionOfDeckButton", &MBConfContainerLayer::actionOfDeckButton},
        {"actionOfRankingButton", &MBConfContainerLayer::actionOfRankingButton},
    };
    return table;
}

} // namespace

// ---- icon event handler ---------------------------------------------------------------------

MBConfContainerLayer::IconEventHandler* MBConfContainerLayer::IconEventHandler::create(MBConfContainerLayer* container)
{
    auto* handler = new IconEventHandler();
    handler->_container = container;
    // The caller has to retain the handler if it is to last; init does so by storing it in a
    // RefPtr.
    handler->autorelease();
    return handler;
}

QOXUnitIcon* MBConfContainerLayer::IconEventHandler::unitIconToCreation()
{
    return QOXUnitIcon::create();
}

void MBConfContainerLayer::IconEventHandler::tappedIcon(QOXUnitIcon* icon)
{
    if (_container != nullptr) {
        _container->tappedIconOfDeck(icon);
    }
}

void MBConfContainerLayer::IconEventHandler::longTappedIcon(QOXUnitIcon* icon)
{
    if (_container != nullptr) {
        _container->longTappedIconOfDeck(icon);
    }
}

// ---- the content ----------------------------------------------------------------------------

MBConfContainerLayer::~MBConfContainerLayer() = default;

MBConfContainerLayer* MBConfContainerLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<MBConfContainerLayer>(kLayoutFile, kLoaderName,
                                                              MBConfContainerLayerLoader::create(), true);
}

bool MBConfContainerLayer::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    // Made here, before a party can be shown, because setUnit gives this handler to the icons as
    // their observer. The container owns the handler, and the handler points back without
    // retaining, so the two do not keep each other alive.
    _iconEventHandler = IconEventHandler::create(this);
    return _iconEventHandler != nullptr;
}

void MBConfContainerLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    replaceParent();
    setupActInfo();
}

void MBConfContainerLayer::replaceParent()
{
    // Besides a layout that lacks the label or the button, this covers a later entry: the label is
    // then already under the button, and moving it again would be pointless.
    if (!_actLabel || !_battleButton || _actLabel->getParent() == _battleButton.get()) {
        return;
    }
    // Held while it has no parent.
    engine::RefPtr<engine::Label> label = _actLabel;
    label->removeFromParentAndCleanup(false);
    _battleButton->addChild(label.get());
}

// Without a selected floor the floor's blocks keep what they showed before, while the party and
// both buttons are still brought up to date. A floor without enemies data likewise leaves the
// previous boss standing, since updateBoss ignores null.
void MBConfContainerLayer::update(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    MBFloorsData* floors = dataSource->getFloors();
    if (MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr) {
        updateFloorNumber(floor);
        updateReward(floor);
        MBFloorEnemiesData* enemies = floor->getEnemiesData();
        updateBoss(enemies != nullptr ? enemies->getBoss() : nullptr);
        updateClearMark(floor);
        updateAct(floor);
    }
    updateDeck(dataSource->getDeck());
    updateBattleButton(dataSource);
    updateRankingButton(dataSource);
}

void MBConfContainerLayer::updateFloorNumber(MBFloorData* floor)
{
    if (floor == nullptr || !_floorNumberLabel) {
        return;
    }
    // The text has to be set before the boss text is placed, because the width read below is that
    // of the new name.
    _floorNumberLabel->setString(floor->getFloorName());
    if (_bossTextSprite) {
        // The content size is unscaled, so the width is multiplied by the label's scale. A label
        // at x 20, 100 wide and scaled by 0.5, ends at 70, and the boss text goes to 78. The sum
        // counts from the label's position as its left edge.
        const float right = _floorNumberLabel->getPositionX() +
                            _floorNumberLabel->getContentSize().width * _floorNumberLabel->getScaleX();
        _bossTextSprite->setPositionX(right + kBossTextGap);
    }
}

void MBConfContainerLayer::updateReward(MBFloorData* floor)
{
    if (floor == nullptr) {
        return;
    }
    QOXWidgetFill::show(_rewardSprite.get(), floor->getRewardPath());
    NodeUtils::setStringIfAny(_rewardLabel.get(), floor->getRewardName());
    // The two marks take opposite values of the same flag, so one refresh switches from one to the
    // other and they do not show together.
    NodeUtils::setVisibleIfAny(_rewardClear.get(), floor->isCleared());
    NodeUtils::setVisibleIfAny(_rewardNotClear.get(), !floor->isCleared());
}

void MBConfContainerLayer::updateBoss(MBFloorEnemyData* boss)
{
    if (boss == nullptr) {
        return;
    }
    QOXWidgetFill::show(_bossSprite.get(), ResourcesManager::sharedManager()->getUnitStandFileNameByID(boss->getMCardId()));
    // The attribute number picks the plate's picture: attribute 3 leads to line_name_3.png.
    QOXWidgetFill::show(_bossAttrSprite.get(), StringTranslator::withNumbers(kAttributePlateFormat, {boss->getAttr()}));
    NodeUtils::setStringIfAny(_bossNameLabel.get(), boss->getNickname());
}

void MBConfContainerLayer::updateClearMark(MBFloorData* floor)
{
    if (floor != nullptr) {
        NodeUtils::setVisibleIfAny(_clearLayer.get(), floor->isCleared());
    }
}

void MBConfContainerLayer::updateAct(MBFloorData* floor)
{
    if (floor != nullptr) {
        NodeUtils::setStringIfAny(_actLabel.get(), StringTranslator::withNumbers(kActFormat, {floor->getAct()}));
    }
}

// A null deck is treated as an empty party: both skill texts fall back to kNoSkillText and the
// slots are cleared. Slots count from 1 to kSlotCount, not from 0, and the same numbering reaches
// the observer when an icon is tapped.
void MBConfContainerLayer::updateDeck(QOXDeck* deck)
{
    QOXUnit* leader = deck != nullptr ? deck->getLeaderUnit() : nullptr;
    NodeUtils::setStringIfAny(_lSkillNameLabel.get(),
            leader != nullptr ? QOXUnitHelper::generateSkillName(leader, kNoSkillText) : kNoSkillText);
    NodeUtils::setStringIfAny(_lSkillDetailLabel.get(),
            leader != nullptr ? QOXUnitHelper::generateSkillDesc(leader, kNoSkillText) : kNoSkillText);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        QOXUnit* unit = deck != nullptr ? deck->getUnit(slot) : nullptr;
        if (unit != nullptr) {
            setUnit(slot, unit);
        } else {
            removeUnit(slot);
        }
    }
}

void MBConfContainerLayer::updateBattleButton(ManyBattleDataSource* dataSource)
{
    // Both reasons are hidden before anything is decided, so a mark from an earlier refresh does
    // not stay once the party has been put right.
    NodeUtils::setVisibleIfAny(_costoverSprite.get(), false);
    NodeUtils::setVisibleIfAny(_leaderAbsenceSprite.get(), false);
    if (dataSource == nullptr || !_battleButton) {
        return;
    }
    QOXDeck* deck = dataSource->getDeck();
    const bool hasLeader = deck != nullptr && deck->isSetLeaderUnit();
    // A cost equal to the limit still passes: with a limit of 100, a party of 100 may fight and
    // one of 101 may not. A null deck fails both tests.
    const bool withinCost = deck != nullptr && deck->getTotalCost() <= dataSource->getCostMax();
    if (hasLeader && withinCost) {
        _battleButton->setEnabled(true);
        return;
    }
    // The label rides on the button and must outlive the change of its look.
    engine::RefPtr<engine::Label> label = _actLabel;
    if (label) {
        label->removeFromParentAndCleanup(false);
    }
    // If the grey picture cannot be made, the button keeps its look but is disabled all the same.
    if (engine::Scale9Sprite* disabled = engine::Scale9Sprite::create(kDisabledBattleButton)) {
        _battleButton->setBackgroundSpriteForState(disabled, engine::Control::State::DISABLED);
    }
    _battleButton->setEnabled(false);
    // Put back only after the background has changed, so the label is a child of the button again,
    // which is also what replaceParent tests for.
    if (label) {
        _battleButton->addChild(label.get());
    }
    // One reason is marked at a time, and a missing leader comes first: a party that has no leader
    // and also costs too much shows the leader mark. The cost mark therefore means that a leader
    // is set.
    NodeUtils::setVisibleIfAny(hasLeader ? _costoverSprite.get() : _leaderAbsenceSprite.get(), true);
}

void MBConfContainerLayer::updateRankingButton(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr || !_rankingButton) {
        return;
    }
    MBFloorsData* floors = dataSource->getFloors();
    MBFloorData* floor = floors != nullptr ? floors->getSelectedFloor() : nullptr;
    const std::map<int, std::int64_t> ranked = dataSource->getUnitRankingFloors();
    // Only the presence of the floor's number as a key counts; the value stored under it is not
    // read. With entries for floors 5 and 10, the button shows on floor 5 and is hidden on floor
    // 6.
    _rankingButton->setVisible(floor != nullptr && ranked.count(floor->getFloorNumber()) > 0);
}

// ---- the party ------------------------------------------------------------------------------

void MBConfContainerLayer::setUnit(int slot, QOXUnit* unit)
{
    // Clearing first keeps a refill from stacking a second icon on the old one, and it makes a
    // null unit simply empty the slot.
    removeUnit(slot);
    if (unit == nullptr) {
        return;
    }
    QOXUnitIcon* icon = QOXUnitIcon::create();
    if (icon == nullptr) {
        return;
    }
    icon->setObserver(_iconEventHandler.get());
    // The slot says the place; the icon shows none of the party's marks, and the unit keeps them.
    const int number = unit->getSelectionNumber();
    const bool leader = unit->isLeader();
    const bool locked = unit->isLocked();
    // The icon is filled from the unit itself, so the marks are taken off the shared unit for a
    // moment. The early returns all lie above this point; one added between here and the restoring
    // lines would leave the party's unit without its marks.
    unit->setSelectionNumber(0);
    unit->setLeaderStatus(false);
    unit->setLockStatus(false);
    icon->update(unit, unit->getUnitInfoBySortType(kIconInfoSortType));
    addIconToMenuItem(slot, icon);
    // Restored once the icon has been filled. A leader with selection number 3 is drawn as number
    // 0 and no leader, then gets 3 and its leader status back.
    unit->setSelectionNumber(number);
    unit->setLeaderStatus(leader);
    unit->setLockStatus(locked);
}

void MBConfContainerLayer::removeUnit(int slot)
{
    removeIconFromMenuItem(slot);
}

void MBConfContainerLayer::addIconToMenuItem(int slot, QOXUnitIcon* icon)
{
    engine::MenuItemImage* item = getMenuItem(slot);
    if (item == nullptr) {
        return;
    }
    // The icon goes to the middle of the item: an item of 80 by 60 puts it at (40, 30).
    const engine::Size size = item->getContentSize();
    QOXUnitSlotIcons::put(item, icon, engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

void MBConfContainerLayer::removeIconFromMenuItem(int slot)
{
    QOXUnitSlotIcons::clear(getMenuItem(slot));
}

QOXUnitIcon* MBConfContainerLayer::getIconFromMenuItem(int slot) const
{
    return QOXUnitSlotIcons::iconIn(getMenuItem(slot));
}

engine::MenuItemImage* MBConfContainerLayer::getMenuItem(int slot) const
{
    return QOXUnitSlotIcons::itemOf(_deckUnitMenu.get(), slot);
}

int MBConfContainerLayer::findNumberInDeck(const QOXUnitIcon* icon) const
{
    return QOXUnitSlotIcons::findSlot(_deckUnitMenu.get(), kSlotCount, icon);
}

void MBConfContainerLayer::tappedIconOfDeck(QOXUnitIcon* icon)
{
    // The icon is looked up among the slots at the moment of the tap, so no slot number has to be
    // stored with it. An icon that matches no slot gives -1 and the tap is dropped.
    const int slot = findNumberInDeck(icon);
    if (slot != -1 && _observer != nullptr) {
        _observer->tappedDeckSelectionNumber(slot);
    }
}

void MBConfContainerLayer::longTappedIconOfDeck(QOXUnitIcon* icon)
{
    const int slot = findNumberInDeck(icon);
    if (slot != -1 && _observer != nullptr) {
        _observer->longTappedDeckSelectionNumber(slot);
    }
}

// ---- the stamina ----------------------------------------------------------------------------

void MBConfContainerLayer::setupActInfo()
{
    // The first copy is made at once, so the stamina does not wait for the first interval to pass.
    updateActionPointGroup();
    schedule(ENGINE_SCHEDULE_SELECTOR(MBConfContainerLayer::updateActionPointGroup), kActInfoInterval);
}

void MBConfContainerLayer::updateActionPointGroup(float /*dt*/)
{
    // The figures come from the nodes the header displays, not from the player's data, so this
    // page repeats what the header says. While the running scene is no QOXBaseScene, or has no
    // header, the last copied values stay.
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    QOXHeader* header = scene != nullptr ? scene->getHeaderParts() : nullptr;
    if (header == nullptr) {
        return;
    }
    // Text, rest text and bar are copied independently, so one that is missing on either side does
    // not hold back the others.
    if (_act && header->getAct() != nullptr) {
        _act->setString(header->getAct()->getString());
    }
    if (_actRest && header->getActRest() != nullptr) {
        _actRest->setString(header->getActRest()->getString());
    }
    if (_actBar && header->getActBar() != nullptr) {
        // Just the horizontal scale is taken over: a header bar at 0.5 sets this bar to 0.5 of its
        // own width.
        _actBar->setScaleX(header->getActBar()->getScaleX());
    }
}

// ---- buttons --------------------------------------------------------------------------------

void MBConfContainerLayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectBack();
    }
}

void MBConfContainerLayer::actionOfBattleButton(engine::Ref* /*sender*/)
{
    // Leader and cost are not tested again here; updateBattleButton expresses that rule through
    // the button's enabled state.
    if (_observer != nullptr) {
        _observer->onSelectBattle();
    }
}

void MBConfContainerLayer::actionOfDeckButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectDeck();
    }
}

void MBConfContainerLayer::actionOfRankingButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectUnitRanking();
    }
}

// ---- layout binding -------------------------------------------------------------------------

bool MBConfContainerLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The maps hold the addresses of the fields, so binding a name writes straight into the
    // matching RefPtr. They are split by node type; a new layout member needs an entry in the map
    // of its type, under the exact name used in the layout.
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"EnemyLayer", &_enemyLayer},       {"ClearLayer", &_clearLayer},
        {"RewardNotClear", &_rewardNotClear}, {"RewardClear", &_rewardClear},
        {"BottomContent", &_bottomContent},
    };
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {{"DeckUnitMenu", &_deckUnitMenu}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"RewardSprite", &_rewardSprite},     {"BossSprite", &_bossSprite},
        {"BossAttrSprite", &_bossAttrSprite}, {"BossTextSprite", &_bossTextSprite},
        {"CostoverSprite", &_costoverSprite}, {"LeaderAbsenceSprite", &_leaderAbsenceSprite},
        {"ActBar", &_actBar},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"RewardLabel", &_rewardLabel},         {"BossNameLabel", &_bossNameLabel},
        {"FloorNumberLabel", &_floorNumberLabel}, {"ActLabel", &_actLabel},
        {"LSkillNameLabel", &_lSkillNameLabel}, {"LSkillDetailLabel", &_lSkillDetailLabel},
        {"Act", &_act},                         {"ActRest", &_actRest},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> controls = {
        {"BattleButton", &_battleButton}, {"RankingButton", &_rankingButton}};
    return MemberBinding::bindListed(memberName, node, kTag, nodes, menus, sprites, labels, controls);
}

engine::MenuItemHandler MBConfContainerLayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                        const std::string& selectorName)
{
    // The target is not looked at, so a name in the table is bound to this layer whichever target
    // the layout passes.
    return SelectorTable::menuItem(this, buttons(), selectorName);
}

engine::ControlHandler MBConfContainerLayer::onResolveControlSelector(engine::Ref* /*target*/,
                                                                      const std::string& selectorName)
{
    return SelectorTable::control(this, buttons(), selectorName);
}
