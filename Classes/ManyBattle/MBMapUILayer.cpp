/*
 * Turns a ManyBattleDataSource into the map's display and passes taps on to the observer. update
 * hands the source to one step after another, and each step stands alone: it returns early when
 * the layout did not supply the node it needs. The tower is kept in no field; it is found in the
 * stage list by its tag, and touch blocking, scrolling and the aurora all rely on that lookup.
 * onEnter starts the per-frame background movement and the touch blocker, and onExit stops both,
 * so the pair can repeat.
 */
#include "ManyBattle/MBMapUILayer.h"

#include "Core/Layout/KWCCBuilder.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "Core/Scene/KWScene.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderLoader.h"
#include "Core/Widget/NodeUtils.h"
#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBMapUILayerLoader.h"
#include "ManyBattle/MBMapUILayerObserver.h"
#include "ManyBattle/MBTower.h"
#include "ManyBattle/ManyBattleDataSource.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/ui/ControlButton.h"

#include <algorithm>
#include <map>

namespace {

constexpr const char* kTag = "MBMapUILayer";
constexpr const char* kTouchAnchorName = "TouchBlockerAnchor";

// One table serves menu items and controls alike, so a button resolves whichever of the two kinds
// the layout makes it. The keys have to match the selector names written in the layout.
const SelectorTable::Table<MBMapUILayer>& buttons()
{
    static const SelectorTable::Table<MBMapUILayer> table = {
        {"actionOfBackButton", &MBMapUILayer::actionOfBackButton},
        {"actionOfRewardButton", &MBMapUILayer::actionOfRewardButton},
        {"actionOfHowtoButton", &MBMapUILayer::actionOfHowtoButton},
        {"actionOfExchangeButton", &MBMapUILayer::actionOfExchangeButton},
        {"actionOfDifficultyButton", &MBMapUILayer::actionOfDifficultyButton},
    };
    return table;
}

} // namespace

MBMapUILayer::~MBMapUILayer() = default;

MBMapUILayer* MBMapUILayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<MBMapUILayer>(
        kLayoutFile, kLoaderName, MBMapUILayerLoader::create(), true,
        {{"KWSwallowTouchLayerOfTesselBuilder", KWSwallowTouchLayerOfTesselBuilderLoader::create()}});
}

bool MBMapUILayer::init()
{
    return CCBCustomLayer::init();
}

void MBMapUILayer::onEnter()
{
    CCBCustomLayer::onEnter();
    // A map 960 high gives a list 870 high. getOrCreateTower copies the list's size at the moment
    // it makes the tower, so a later change here does not pass through that copy.
    if (_stageList) {
        _stageList->setContentSize(engine::Size(_stageList->getContentSize().width,
                                                getContentSize().height - kStageListShortening));
    }
    // Read before updateBG is scheduled, because updateBG overwrites the gradient's position with
    // values measured from this one.
    if (_bgLayerGradient) {
        _gradientStartY = _bgLayerGradient->getPositionY();
    }
    schedule(ENGINE_SCHEDULE_SELECTOR(MBMapUILayer::updateBG));
    setupTouch();
}

void MBMapUILayer::onExit()
{
    // The listener's callback holds a bare pointer to the map, so it must not stay in the
    // dispatcher after the map leaves. Clearing the field also lets setupTouch make a new listener
    // on the next entry.
    if (_touchBlocker) {
        getEventDispatcher()->removeEventListener(_touchBlocker.get());
        _touchBlocker.reset();
    }
    unschedule(ENGINE_SCHEDULE_SELECTOR(MBMapUILayer::updateBG));
    CCBCustomLayer::onExit();
}

void MBMapUILayer::setupTouch()
{
    if (_touchBlocker) {
        return;
    }
    // An empty child gives the blocker the place in the touch order of the map's top: it hears
    // touches before the tower and the buttons under it.
    engine::Node* anchor = getChildByName(kTouchAnchorName);
    // The anchor stays a child after onExit, which removes only the listener. The next entry finds
    // it by name instead of adding another.
    if (anchor == nullptr) {
        anchor = engine::Node::create();
        if (anchor == nullptr) {
            return;
        }
        anchor->setName(kTouchAnchorName);
        addChild(anchor);
    }
    _touchBlocker = engine::EventListenerTouchOneByOne::create();
    // Swallowing affects only touches that onTouchBegan claims; when it returns false the touch
    // goes on to the tower and buttons as usual.
    _touchBlocker->setSwallowTouches(true);
    _touchBlocker->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchBlocker.get(), anchor);
}

bool MBMapUILayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    if (!isVisible()) {
        return false;
    }
    // Looked up, not created: a touch before the first update must not bring a tower into being.
    auto* tower = _stageList ? _stageList->getChildByTag<MBTower>(kTowerTag) : nullptr;
    return tower != nullptr && tower->isRunningOpenAnimation();
}

void MBMapUILayer::update(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    // The tower goes first because the aurora, the last step, is placed by the tower's height.
    updateTower(dataSource);
    updateResetTime(dataSource);
    updateDifficultyButton(dataSource);
    updateBackgroundAuroraEffect(dataSource);
}

void MBMapUILayer::updateTower(ManyBattleDataSource* dataSource)
{
    MBTower* tower = getOrCreateTower();
    if (dataSource == nullptr || tower == nullptr) {
        return;
    }
    // The map passes itself as the floor observer, so taps on floors come back through
    // onTappedFloor.
    tower->setup(dataSource->getFloors(), dataSource->getFriendsData(), this, dataSource->isNeedOpenAnimation());
    // The opening show belongs to the reply that asked for it, not to later redraws.
    dataSource->setNeedOpenAnimation(false);
}

void MBMapUILayer::updateResetTime(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr || !_restSprite) {
        return;
    }
    const std::string resetTime = dataSource->getResetTime();
    // An empty text hides the banner and leaves the label as it was; a later non-empty one has to
    // show the banner again.
    if (resetTime.empty()) {
        _restSprite->setVisible(false);
        return;
    }
    _restSprite->setVisible(true);
    NodeUtils::setStringIfAny(_resetLabel.get(), resetTime);
}

void MBMapUILayer::updateDifficultyButton(ManyBattleDataSource* dataSource)
{
    if (dataSource == nullptr || !_difficultyButtonNode) {
        return;
    }
    // With no difficulty or a single one there is nothing to switch between, so the whole node
    // hides and its buttons are left as they are.
    if (dataSource->getDifficulties().size() >= 2) {
        _difficultyButtonNode->setVisible(true);
        changeDifficulty(dataSource->getSelectedDifficulty());
    } else {
        _difficultyButtonNode->setVisible(false);
    }
}

void MBMapUILayer::changeDifficulty(int difficulty)
{
    if (!_difficultyButtonNode) {
        return;
    }
    // With buttons tagged 1, 2 and 3, difficulty 2 leaves only the second visible; a difficulty
    // without a matching tag hides all three. Children that are not control buttons keep their
    // visibility.
    for (engine::Node* child : _difficultyButtonNode->getChildren()) {
        if (dynamic_cast<engine::ControlButton*>(child) != nullptr) {
            child->setVisible(child->getTag() == difficulty);
        }
    }
}

void MBMapUILayer::updateBackgroundAuroraEffect(ManyBattleDataSource* dataSource)
{
    // The name marks an aurora added earlier. It is added once and then stays, whatever later data
    // says about the floors.
    if (dataSource == nullptr || !_bgLayerGradient || !_stageList ||
        _bgLayerGradient->getChildByName(kAuroraName) != nullptr) {
        return;
    }
    MBFloorsData* floors = dataSource->getFloors();
    if (floors == nullptr) {
        return;
    }
    MBFloorData* last = nullptr;
    // The first floor flagged as last decides; null entries are skipped. Without such a floor, or
    // while it is locked, no aurora is added.
    for (const engine::RefPtr<MBFloorData>& floor : floors->getFloors()) {
        if (floor && floor->isLast()) {
            last = floor.get();
            break;
        }
    }
    if (last == nullptr || last->isLocked()) {
        return;
    }
    engine::Node* aurora = KWCCBuilder::setCcNode(kAuroraFile);
    if (aurora == nullptr) {
        return;
    }
    MBTower* tower = getOrCreateTower();
    const float towerHeight = tower != nullptr ? tower->getTowerHeight() : 0.0f;
    const float stageY = _stageList->getPositionY();
    // Height from the stage list's base to the top of the visible area. The part of the tower
    // beyond it counts at the background's rate. Visible height 960, list at 60, tower 3400 and
    // gradient start 50 give c = 900, then 900 + 2500 * 0.04 - 50 + 60 = 1010. The start is
    // subtracted because the aurora is a child of the gradient and moves with it.
    const float c = KWScene::getVisibleSize().height - stageY;
    aurora->setName(kAuroraName);
    aurora->setPositionY(c + (towerHeight - c) * kBackgroundScrollRate - _gradientStartY + stageY);
    _bgLayerGradient->addChild(aurora);
}

MBTower* MBMapUILayer::getOrCreateTower()
{
    if (!_stageList) {
        return nullptr;
    }
    if (auto* tower = _stageList->getChildByTag<MBTower>(kTowerTag)) {
        return tower;
    }
    MBTower* tower = MBTower::create();
    if (tower == nullptr) {
        return nullptr;
    }
    // Every later lookup goes by this tag; without it each call would add another tower.
    tower->setTag(kTowerTag);
    tower->setContentSize(_stageList->getContentSize());
    _stageList->addChild(tower);
    return tower;
}

void MBMapUILayer::startLockedAnimationOfFloor(int number)
{
    if (MBTower* tower = getOrCreateTower()) {
        tower->startLockedAnimation(number);
    }
}

void MBMapUILayer::updateBG(float /*dt*/)
{
    auto* tower = _stageList ? _stageList->getChildByTag<MBTower>(kTowerTag) : nullptr;
    if (tower == nullptr) {
        return;
    }
    // The bounds are sorted because std::clamp needs the lower one first, and a short tower makes
    // range negative. Tower 3400, header 100, footer 80 and gradient start 50 give 3400 + 180 -
    // 960 - 50 = 2570, so a scroll of 1000 shifts the background by 40. A tower of 500 gives -330,
    // and the shift then stays between -330 and 0.
    const float range = tower->getTowerHeight() + KWScene::getHeaderLayerRect().size.height +
                        KWScene::getFooterLayerRect().size.height - kDesignHeight - _gradientStartY;
    const float shift = tower->getScrollOffset().y * kBackgroundScrollRate;
    const float y = std::clamp(shift, std::min(range, 0.0f), std::max(range, 0.0f));
    if (_bgSprite) {
        _bgSprite->setPositionY(y);
    }
    // The sprite takes the shift as its position, while the gradient keeps its starting height on
    // top of it: a shift of 40 with a start of 50 puts it at 90.
    if (_bgLayerGradient) {
        _bgLayerGradient->setPositionY(y + _gradientStartY);
    }
}

void MBMapUILayer::onTappedFloor(MBFloorData* floor)
{
    // Without an observer the tap is dropped, as in the button actions below. The pointer is not
    // retained, so whoever sets it must clear it before the observer goes away.
    if (_observer != nullptr) {
        _observer->onTappedFloor(floor);
    }
}

void MBMapUILayer::actionOfBackButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectBack(this);
    }
}

void MBMapUILayer::actionOfRewardButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectReward(this);
    }
}

void MBMapUILayer::actionOfHowtoButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectHowto(this);
    }
}

void MBMapUILayer::actionOfExchangeButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectExchange(this);
    }
}

void MBMapUILayer::actionOfDifficultyButton(engine::Ref* /*sender*/)
{
    if (_observer != nullptr) {
        _observer->onSelectDifficulty(this);
    }
}

bool MBMapUILayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The keys are the layout's names and the values are addresses of this map's own fields. The
    // tables are therefore built on each call; static ones would go on binding into the first map.
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"StageList", &_stageList}, {"DifficultyButtonNode", &_difficultyButtonNode}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"RestSprite", &_restSprite},
                                                                            {"BGSprite", &_bgSprite}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"ResetLabel", &_resetLabel}};
    const std::map<std::string, engine::RefPtr<engine::LayerGradient>*> gradients = {
        {"BGLayerGradient", &_bgLayerGradient}};
    return MemberBinding::bindListed(memberName, node, kTag, nodes, sprites, labels, gradients);
}

engine::MenuItemHandler MBMapUILayer::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                const std::string& selectorName)
{
    // The target is not checked: a listed name resolves to this map's method whichever object the
    // layout names.
    return SelectorTable::menuItem(this, buttons(), selectorName);
}

engine::ControlHandler MBMapUILayer::onResolveControlSelector(engine::Ref* /*target*/, const std::string& selectorName)
{
    return SelectorTable::control(this, buttons(), selectorName);
}
