/*
 * Runs the battle stage as a stack of sub-layers and passes each phase of the battle on to the
 * character views in it. initSubLayers builds the stack, setupForBattleStart places and fills it,
 * and later calls prepare waves, actions, unit changes and the end. Battle data is fetched anew
 * through dataManager and stageData, which may both give null. _unitLayers and _enemyLayers split
 * the views by side, while _characterLayers holds both sides. Stage effects are gathered in one
 * array for the wave and one for the battle, then played on the back or front effect layer.
 */
#include "Battle/Stage/BattleStageLayer.h"

#include "Battle/AT/BattleEndMonitor.h"
#include "Battle/AT/BenchWarmerDisplay.h"
#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleCharacterMotion.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleEffectBaseLayer.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/EffectID.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleEnemy.h"
#include "Battle/BattleFormation.h"
#include "Battle/BattleFormationDummy.h"
#include "Battle/BattleFormationSource.h"
#include "Battle/BattlePartyStatus.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/BattleUnit.h"
#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleClearTimeRecord.h"
#include "Battle/Stage/BattleComboLayer.h"
#include "Battle/Stage/BattleEnemyLayer.h"
#include "Battle/Stage/BattleHeaderItem.h"
#include "Battle/Stage/BattlePartyStatusEffectLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Battle/Stage/BattleStageEffectSides.h"
#include "Battle/Stage/BattleStageHeaderLayer.h"
#include "Battle/Stage/BattleUnitLayer.h"
#include "Battle/Stage/PartyEffectController.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/DebugSwitch.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/KWLabel.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTag = "BattleStageLayer";
// Draw order of the sub-layers, where a larger number is in front. Character views take theirs
// from zOrderOfY: one at a y of 100 gets 300, between the back effects at 50 and the info layer at
// 900.
constexpr int kZBackGround = 1;
constexpr int kZStageEffectBack = 50;
constexpr int kZCharacterInfo = 900;
constexpr int kZStageEffectFront = 950;
constexpr int kZHeader = 1000;
constexpr int kZBenchWarmers = 1001;
constexpr int kZCombo = 1100;
constexpr int kZEffectBase = 2000;
constexpr int kBenchWarmerIcons = 5;
constexpr int kDefaultBackGroundId = 101;
constexpr int kHeadUIRaised = 2;
// Enemy 11 has index 0 and enemy 13 index 2. As the firstNumber of addCharacterViews this value
// also selects the enemy side.
constexpr int kFirstEnemyNumber = 11;
constexpr float kDefaultEnterDuration = 1.0f;
// Left of and below the stage's origin, where the views of bench units wait until they get a place
// in the formation.
const engine::Vec2 kBenchPosition(-200.0f, -200.0f);
constexpr int kBenchZOrder = 100;
constexpr float kCountupDelay = 0.5f;
constexpr int kZPartyStatusBanner = 1000;
constexpr const char* kAddLayerStageBack = BattleStageEffectSides::kAddLayerBack;
constexpr const char* kAddLayerStageFront = BattleStageEffectSides::kAddLayerFront;

void logAssertion(const char* condition, const char* operation)
{
    engine::Log::writef(engine::LogLevel::Error, kTag, "Assertion failed: %s, %s::%s", condition, kTag, operation);
}

// Lower characters are drawn in front.
int zOrderOfY(float y)
{
    // A y of 100 gives 300 and a y of 250 gives 150; the cast cuts fractions toward zero.
    return static_cast<int>(400.0f - y);
}

// Calls the action for each entry of the wanted class and skips the others, so one array can hold
// units and enemies together. A null array is an empty walk, which lets the phase methods run
// without effect before initSubLayers has made the arrays. The action must not add to or remove
// from the array being walked.
template <typename View, typename Action> void forEachView(const engine::Array* views, Action action)
{
    if (views == nullptr) {
        return;
    }
    for (engine::Ref* entry : *views) {
        if (auto* view = dynamic_cast<View*>(entry)) {
            action(view);
        }
    }
}

template <typename Action> void forEachCharacter(engine::Array* characters, Action action)
{
    forEachView<BattleCharacter>(characters, action);
}

std::string decimal(int value)
{
    // Sixteen bytes are enough for a 32-bit int, whose longest text, "-2147483648", takes 11
    // characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

BattleStageLayer::~BattleStageLayer() = default;

// Null without a battle system. stageData passes that null on, so callers of either must be ready
// for it.
BattleDataManager* BattleStageLayer::dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system ? system->getDataManager() : nullptr;
}

BattleStageData* BattleStageLayer::stageData()
{
    BattleDataManager* data = dataManager();
    return data ? data->getStageData() : nullptr;
}

// ---- building ------------------------------------------------------------------------------------

bool BattleStageLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Both arrays exist from here on, so effects can be gathered before the sub-layers are built;
    // the add methods drop what they are given while their array is null.
    initStageEffectsInStage();
    initStageEffectsInBattle();
    return true;
}

BattleProgressController* BattleStageLayer::getProgressController() const
{
    return _headerLayer ? _headerLayer->getProgressController() : nullptr;
}

// Replaces a sub-layer as well as adding one: the earlier one leaves the stage before the member
// takes the new one, so a second call leaves no double behind. When the new one is null, this is
// logged, the member ends up null and the result is false.
template <typename T> bool BattleStageLayer::addSubLayer(engine::RefPtr<T>& member, T* made, int zOrder)
{
    if (member) {
        member->removeFromParent();
    }
    member = made;
    if (!member) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "a sub-layer of the stage cannot be made");
        return false;
    }
    addChild(member.get(), zOrder);
    return true;
}

// Makes one view for each place and not for each character, so the number of views does not depend
// on the lists. A place without a character takes a dummy: with firstNumber 11, an index 2 that
// has no enemy asks for dummy enemy 13. A view that cannot be made ends the loop with false, and
// those made before it stay on the stage.
template <typename View> bool BattleStageLayer::addCharacterViews(int count, engine::Array* characters, int firstNumber)
{
    BattleDataManager* data = dataManager();
    // The arrays and _characterInfoLayer are used below without a test, so initSubLayers has to
    // make them before it calls this method.
    engine::Array* list = firstNumber == kFirstEnemyNumber ? _enemyLayers.get() : _unitLayers.get();
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        auto* character = characters && index < characters->count()
                              ? dynamic_cast<BattleCharacter*>(characters->getObjectAtIndex(index))
                              : nullptr;
        if (character == nullptr && data != nullptr) {
            character = firstNumber == kFirstEnemyNumber
                            ? static_cast<BattleCharacter*>(data->getDummyBattleEnemy(firstNumber + i))
                            : static_cast<BattleCharacter*>(data->getDummyBattleUnit(firstNumber + i));
        }
        View* view = View::create();
        if (view == nullptr) {
            return false;
        }
        view->setupWithCharacter(character);
        // Enemy views start out hidden, while unit views keep the visibility they were made with.
        if (firstNumber == kFirstEnemyNumber) {
            view->setVisible(false);
        }
        addChild(view);
        // An info layer without a parent goes on the shared info layer, which is drawn above the
        // characters. One that already has a parent is left there, since a node can hang on only
        // one.
        if (view->getInfoLayer() && view->getInfoLayer()->getParent() == nullptr) {
            _characterInfoLayer->addChild(view->getInfoLayer());
        }
        // The same view goes into both lists: the side's own list serves the phases of that side,
        // the common one serves lookups by number and phases that concern everyone.
        list->addObject(view);
        _characterLayers->addObject(view);
    }
    return true;
}

// The order counts: character views put their info layers on _characterInfoLayer, and the party
// effects are given the front effect layer, so both must exist first. A sub-layer or view that
// cannot be made stops the build with false, except for the bench icons, whose result is not
// looked at.
bool BattleStageLayer::initSubLayers()
{
    if (!addSubLayer(_bgLayer, BattleBGLayer::create(), kZBackGround) ||
        !addSubLayer(_stageEffectBackLayer, BattleStageEffectLayer::create(), kZStageEffectBack) ||
        !addSubLayer(_stageEffectFrontLayer, BattleStageEffectLayer::create(), kZStageEffectFront)) {
        return false;
    }
    BattleStageData* stage = stageData();
    if (!addSubLayer(_headerLayer, BattleStageHeaderLayer::create(stage ? stage->getHeadUI() : 0), kZHeader) ||
        !addSubLayer(_comboLayer, BattleComboLayer::create(), kZCombo) ||
        !addSubLayer(_characterInfoLayer, engine::Layer::create(), kZCharacterInfo)) {
        return false;
    }

    _characterLayers = engine::Array::create();
    _unitLayers = engine::Array::create();
    _enemyLayers = engine::Array::create();
    BattleDataManager* data = dataManager();
    engine::Array* units = data ? data->getUnits() : nullptr;
    engine::Array* enemies = data ? data->getEnemiesOfStage() : nullptr;
    // An empty list is logged but does not end the build, because dummy characters fill the
    // places.
    if (units == nullptr || units->count() == 0) {
        logAssertion("units", "initSubLayers");
    }
    if (enemies == nullptr || enemies->count() == 0) {
        logAssertion("enemies", "initSubLayers");
    }
    if (!addCharacterViews<BattleUnitLayer>(kUnitViews, units, 1) ||
        !addCharacterViews<BattleEnemyLayer>(kEnemyViews, enemies, kFirstEnemyNumber)) {
        return false;
    }

    // Has to follow the making of the views, since a position is handed to the view found by its
    // character's number.
    setupUnitFormation();
    initBenchWarmers();
    // The stage's own rectangle now, before the battle layer gives it the container's size.
    if (!addSubLayer(_effectBaseLayer, BattleEffectBaseLayer::create(engine::Rect(getPosition(), getContentSize())),
                     kZEffectBase)) {
        return false;
    }
    _partyEffectController =
        Battle::PartyEffectController::create(data ? data->getPartyData() : nullptr, _stageEffectFrontLayer.get());
    return _partyEffectController.get() != nullptr;
}

// Needs the sub-layers, and this layer must already have its size and parent, because the
// positions are worked out from both. The header and combo layer are first put at their normal
// places and then lowered by initUpperUIPosition, while setupBenchWarmers allows for the retry
// panel by itself.
void BattleStageLayer::setupForBattleStart()
{
    BattleStageData* stage = stageData();
    setupBackGround(stage ? stage->getBackgroundID() : 0);
    forEachView<BattleCharacterLayer>(_unitLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBattleStart(); });
    forEachView<BattleCharacterLayer>(_enemyLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBattleStart(); });
    if (_characterInfoLayer) {
        _characterInfoLayer->setPosition(engine::Vec2(0.0f, 0.0f));
        _characterInfoLayer->setContentSize(getContentSize());
    }
    setupHeaderLayers();
    const engine::Size fitTop = getVisibleSizeForFitTop();
    if (_comboLayer) {
        _comboLayer->setPosition(engine::Vec2(fitTop.width - 100.0f, fitTop.height - 110.0f));
    }
    setupBenchWarmers();
    startStageEffectsInBattle();
    if (_partyEffectController) {
        _partyEffectController->appearEffectsIfNeeded();
    }
    initUpperUIPosition();
    setupBattleEndParameters(_characterInfoLayer.get());
}

// The stage's width, with the height from the parent's y up to the top of the contents area. A
// contents height of 1136 and a parent at y 300 give 836. The parts at the top of the stage are
// placed downward from this height, so they follow the upper edge of the screen area and not the
// stage's own size.
engine::Size BattleStageLayer::getVisibleSizeForFitTop() const
{
    const float parentY = getParent() ? getParent()->getPositionY() : 0.0f;
    return engine::Size(getContentSize().width, KWScene::getContentsLayerRect().size.height - parentY);
}

void BattleStageLayer::setupBackGround(int id)
{
    if (!_bgLayer) {
        return;
    }
    _bgLayer->setPosition(engine::Vec2(0.0f, 0.0f));
    _bgLayer->setContentSize(getVisibleSizeForFitTop());
    // Without stage data the id is 0, and any id below 1 shows background 101.
    _bgLayer->setupBackGrounds(id < 1 ? kDefaultBackGroundId : id);
}

void BattleStageLayer::setupHeaderLayers()
{
    if (!_headerLayer) {
        return;
    }
    const engine::Size fitTop = getVisibleSizeForFitTop();
    // The header honours its centred anchor, so the rectangle's origin is where its centre goes.
    const engine::Rect rect(engine::Vec2(fitTop.width * 0.5f, fitTop.height - 45.0f),
                            engine::Size(getContentSize().width, 90.0f));
    // With a visible height of 836 the centre lies at 791, so the strip, 90 high, covers 746 to
    // 836 and ends flush with the top. The anchor settings come before setup, which sets the
    // position they apply to.
    _headerLayer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _headerLayer->ignoreAnchorPointForPosition(false);
    _headerLayer->setup(rect);
}

bool BattleStageLayer::isOpenRetry() const
{
    BattleStageData* stage = stageData();
    BattleQuestRetryData* retry = stage ? stage->getBattleQuestRetryData() : nullptr;
    return retry != nullptr && retry->getOpenRetryFlg() > 0;
}

float BattleStageLayer::retryInfoHeight() const
{
    return _headerLayer ? _headerLayer->getHeightOfRetryInfoLayer() : 0.0f;
}

// Makes room for the open quest-retry panel. The nodes are moved from where they stand now, so
// this must run once after each fresh placement; a second run would lower them by the height
// again.
void BattleStageLayer::initUpperUIPosition()
{
    if (!isOpenRetry()) {
        return;
    }
    const float height = retryInfoHeight();
    for (engine::Node* node :
         {static_cast<engine::Node*>(_headerLayer.get()), static_cast<engine::Node*>(_comboLayer.get())}) {
        if (node != nullptr) {
            node->setPositionY(node->getPositionY() - height);
        }
    }
}

// ---- formations and waves ----------------------------------------------------------------------

void BattleStageLayer::placeView(unsigned int number, const engine::Vec2& position, int zOrder)
{
    // A number that no view shows is passed over, so a formation may name characters that are not
    // on the stage.
    if (BattleCharacterLayer* view = getCharacterLayerByNo(number)) {
        view->setDefaultPosition(position);
        view->setDefaultZOrder(zOrder);
    }
}

// Gives each unit in battle a position, a draw order and a place in the stage's party formation,
// and sends the bench to its waiting spot. It relies on the views already showing their
// characters. setupForBeforeResurrection calls it again, which lays out the formation anew.
void BattleStageLayer::setupUnitFormation()
{
    BattleDataManager* data = dataManager();
    BattleStageData* stage = stageData();
    if (data == nullptr || stage == nullptr) {
        return;
    }
    BattleFormationSource source;
    source.load();
    engine::ValueVector entries;
    source.extructParty(entries);
    std::vector<engine::Point> positions;
    BattleFormationSource::createPositionList(positions, entries);
    // No more than kUnitsInBattle units stand on the stage together, so a longer unit list asks
    // for no further positions.
    const int fielded = std::min(static_cast<int>(data->getUnits()->count()), BattleDataManager::kUnitsInBattle);
    // Too few positions are not filled up: the whole list gives way to the dummy formation for
    // that many units.
    if (static_cast<int>(positions.size()) < fielded) {
        positions.clear();
        BattleFormationDummy::createPositionListForParty(positions, fielded);
    }
    std::vector<BattleFormation::Place> places;
    for (const engine::Point& position : positions) {
        BattleFormation::Place place;
        place.position = position;
        place.zOrder = zOrderOfY(position.y);
        places.push_back(place);
    }
    stage->initPartyFormation(places);

    BattleFormation* formation = stage->getPartyFormation();
    forEachCharacter(data->getUnitsInBattle(), [&](BattleCharacter* unit) {
        const int number = static_cast<int>(unit->getCharacterNumber());
        int index = stage->getFormationIndex(number);
        // Without an index from the stage, the number itself picks one. If kUnitsInBattle were 4,
        // unit 1 would get 0, unit 4 would get 3 and unit 5 would wrap round to 0.
        if (index == -1) {
            index = number <= 1 ? 0 : (number - 1) % BattleDataManager::kUnitsInBattle;
        }
        // keep asks for the place under this number and tells whether the unit has one; getPlace
        // is read only after it has said yes.
        if (formation != nullptr && formation->keep(number, index)) {
            const BattleFormation::Place place = formation->getPlace(number);
            placeView(unit->getCharacterNumber(), place.position, place.zOrder);
            return;
        }
        // No place left for it: at the origin, drawn as the rule for that height gives.
        placeView(unit->getCharacterNumber(), engine::Vec2(0.0f, 0.0f), zOrderOfY(0.0f));
    });
    forEachCharacter(data->getBenchWarmers(), [&](BattleCharacter* unit) {
        placeView(unit->getCharacterNumber(), kBenchPosition, kBenchZOrder);
    });
}

// Places the enemies of one wave. When the source has fewer positions than the wave has enemies,
// the dummy formation replaces them all. The views must already show this wave's characters, since
// placeView searches by their numbers.
void BattleStageLayer::setupEnemyFormationByStageNum(int wave)
{
    BattleDataManager* data = dataManager();
    engine::Array* enemies = data ? data->getEnemiesOfBattle(wave) : nullptr;
    if (enemies == nullptr) {
        return;
    }
    BattleFormationSource source;
    source.load();
    engine::ValueVector entries;
    source.extructEnemyInStage(entries, wave);
    std::vector<engine::Point> positions;
    BattleFormationSource::createPositionList(positions, entries);
    if (positions.size() < enemies->count()) {
        positions.clear();
        BattleFormationDummy::createPositionListForEnemy(positions, static_cast<int>(enemies->count()));
    }
    forEachCharacter(enemies, [&](BattleCharacter* enemy) {
        const unsigned int number = enemy->getCharacterNumber();
        // Number 11 and anything lower take index 0, number 12 takes index 1. Testing first keeps
        // the unsigned subtraction from wrapping round to a huge index for numbers below 11.
        const std::size_t index = number < kFirstEnemyNumber + 1 ? 0 : number - kFirstEnemyNumber;
        if (index < positions.size()) {
            placeView(number, positions[index], zOrderOfY(positions[index].y));
        }
    });
}

// Hands the existing enemy views over to the characters of a wave. No view is made or removed
// here: a view beyond the wave's last enemy is given a dummy, so nothing of the earlier wave is
// left in it.
void BattleStageLayer::setupForEnemiesByStageNum(int wave)
{
    BattleDataManager* data = dataManager();
    engine::Array* enemies = data ? data->getEnemiesOfBattle(wave) : nullptr;
    if (enemies == nullptr || enemies->count() == 0) {
        logAssertion("enemies", "setupForEnemiesByStageNum");
    }
    if (data == nullptr || !_enemyLayers) {
        return;
    }
    const int dummyNumber = static_cast<int>(_characterLayers->count());
    for (std::size_t i = 0; i < _enemyLayers->count(); ++i) {
        auto* view = dynamic_cast<BattleCharacterLayer*>(_enemyLayers->getObjectAtIndex(i));
        auto* enemy =
            enemies && i < enemies->count() ? dynamic_cast<BattleCharacter*>(enemies->getObjectAtIndex(i)) : nullptr;
        if (enemy == nullptr) {
            enemy = data->getDummyBattleEnemy(dummyNumber);
        }
        if (view != nullptr) {
            view->setupWithCharacter(enemy);
        }
    }
    // The views show their new characters by now. Placing them any earlier would search among the
    // numbers of the wave before.
    setupEnemyFormationByStageNum(wave);
    resetDirectionSettings();
}

// Clears up after a wave: the enemy views lose their added effects, and the wave's stage effects
// are ended by delete effects, not simply taken off their layers.
void BattleStageLayer::setupForNextStage()
{
    forEachView<BattleCharacterLayer>(_enemyLayers.get(),
                                      [](BattleCharacterLayer* view) { view->removeAddedEffectLayers(); });
    endStageEffectsInStage();
}

void BattleStageLayer::setupForBeforeResurrectionEnemy()
{
    BattleDataManager* data = dataManager();
    // The index of the running battle data names the wave, so the enemies are back at that wave's
    // positions before their views prepare to rise.
    if (data != nullptr) {
        setupEnemyFormationByStageNum(data->getRunningBattleDataIndex());
    }
    forEachView<BattleCharacterLayer>(_enemyLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBeforeResurrection(); });
}

// ---- entering and idling -----------------------------------------------------------------------

void BattleStageLayer::enterStage(engine::Array* views, float duration)
{
    if (views == nullptr || views->count() == 0) {
        return;
    }
    // A duration of zero or less means the default of one second.
    if (duration <= 0.0f) {
        duration = kDefaultEnterDuration;
    }
    // Every view of the array counts toward the spacing; only the enabled, living ones enter.
    const float step = duration / static_cast<float>(views->count());
    // The delay grows only for views that do enter. With four views in 1.0 second the step is
    // 0.25; if the second one is dead, the other three start at 0, 0.25 and 0.5, without a gap in
    // the row.
    float delay = 0.0f;
    forEachView<BattleCharacterLayer>(views, [&](BattleCharacterLayer* view) {
        if (!view->isEnable() || !view->isAlive()) {
            return;
        }
        view->playEnterStageMotion(delay);
        delay += step;
    });
}

void BattleStageLayer::enterStageByUnits(float duration)
{
    enterStage(_unitLayers.get(), duration);
}

void BattleStageLayer::enterStageByEnemies(float duration)
{
    enterStage(_enemyLayers.get(), duration);
}

// Applies the same test as enterStage, so views that are disabled or dead are not put into the
// entered state.
void BattleStageLayer::completedEnterStage(engine::Array* views)
{
    forEachView<BattleCharacterLayer>(views, [](BattleCharacterLayer* view) {
        if (view->isEnable() && view->isAlive()) {
            view->setupForEnteredStage();
        }
    });
}

void BattleStageLayer::completedEnterStageByUnits()
{
    completedEnterStage(_unitLayers.get());
}

void BattleStageLayer::completedEnterStageByEnemies()
{
    completedEnterStage(_enemyLayers.get());
}

// Scrolls the background alone. The units' dash comes from moveStageStartToUnit, which the caller
// has to start as well.
void BattleStageLayer::moveStageStart(float duration)
{
    if (_bgLayer) {
        _bgLayer->setScrollSpeedWithFrontBase(10.0f);
        _bgLayer->startScroll(duration, 0.0f);
    }
}

void BattleStageLayer::moveStageStartToUnit(float duration)
{
    forEachView<BattleCharacterLayer>(_unitLayers.get(),
                                      [duration](BattleCharacterLayer* view) { view->playDashAndIdling(duration); });
}

void BattleStageLayer::moveStageStartToUnit(engine::Dictionary* data)
{
    forEachView<BattleUnitLayer>(_unitLayers.get(), [data](BattleUnitLayer* view) { view->actionWithDic(data); });
}

void BattleStageLayer::playIdlingUnits()
{
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [](BattleCharacterLayer* view) {
        if (view->isEnable() && view->isAlive()) {
            view->playIdlingMotion();
        }
    });
}

void BattleStageLayer::setCharacterInfoDisplayForUnits(bool show)
{
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [show](BattleCharacterLayer* view) {
        view->setInfoDisplay(show && view->isEnable() && view->isAlive() && view->isHide());
    });
}

void BattleStageLayer::setCharacterInfoDisplayForEnemies(bool show)
{
    forEachView<BattleCharacterLayer>(_enemyLayers.get(), [show](BattleCharacterLayer* view) {
        view->setInfoDisplay(show && view->isEnable() && view->isAlive() && view->isHide());
    });
}

void BattleStageLayer::setupForBattleStartInit(int /*index*/)
{
    setCharacterInfoDisplayForUnits(true);
    setCharacterInfoDisplayForEnemies(true);
    // Plays what has been gathered for the wave so far, so the effects have to go through
    // addStageEffectsInStage before this call.
    startStageEffectsInStage();
}

void BattleStageLayer::playComboCountsEffect(int targetNumber)
{
    BattleDataManager* data = dataManager();
    BattleCombo* combo = data ? data->getComboData() : nullptr;
    if (combo == nullptr) {
        return;
    }
    // The data counts first, so the number shown includes this hit. The count goes on even when
    // there is no combo layer to show it.
    combo->countupAttackWithTargetNumber(targetNumber);
    if (_comboLayer) {
        _comboLayer->animationComboCountUp(combo->getCount());
    }
}

void BattleStageLayer::updateComboLayre(float dt)
{
    if (_comboLayer) {
        _comboLayer->update(dt);
    }
}

// ---- action phases -----------------------------------------------------------------------------

void BattleStageLayer::setupForInActionInit()
{
    // Clears what the last action left behind: everything on the effect base layer, but only the
    // command part of the two stage-effect layers, so that the running stage effects outlive the
    // action.
    if (_effectBaseLayer) {
        _effectBaseLayer->removeAllChildren();
    }
    for (BattleStageEffectLayer* layer : {_stageEffectBackLayer.get(), _stageEffectFrontLayer.get()}) {
        if (layer != nullptr) {
            layer->removeCommandLayerChildren();
        }
    }
}

void BattleStageLayer::setupForBeforeAction()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBeforeAction(); });
}

void BattleStageLayer::setupForBeforePlay()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBeforePlay(); });
}

// Puts the enabled views through their after-play setup. Besides the end of a play, a new wave and
// the time after a resurrection use it too.
void BattleStageLayer::resetDirectionSettings()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(), [](BattleCharacterLayer* view) {
        if (view->isEnable()) {
            view->setupForAfterPlay();
        }
    });
}

void BattleStageLayer::setupForAfterAction()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForAfterAction(); });
    // The party effects are looked at again after the action: those no longer needed go first,
    // then new ones appear.
    if (_partyEffectController) {
        _partyEffectController->dismissEffectsIfNeeded();
        _partyEffectController->appearEffectsIfNeeded();
    }
}

// True when no action runs on this layer itself and no character view is still busy. One
// unfinished view is enough for false, and views after it are not asked. Without any views the
// answer rests on the layer's own actions alone.
bool BattleStageLayer::isFinishRunAction()
{
    if (getNumberOfRunningActions() > 0) {
        return false;
    }
    bool finished = true;
    forEachView<BattleCharacterLayer>(
        _characterLayers.get(), [&](BattleCharacterLayer* view) { finished = finished && view->isFinishRunAction(); });
    return finished;
}

// ---- characters --------------------------------------------------------------------------------

BattleCharacterLayer* BattleStageLayer::getCharacterLayerByNo(unsigned int number) const
{
    if (!_characterLayers) {
        return nullptr;
    }
    for (engine::Ref* entry : *_characterLayers) {
        auto* view = dynamic_cast<BattleCharacterLayer*>(entry);
        // The first match wins, and units are searched before enemies because their views were
        // added first.
        if (view != nullptr && view->getTargetCharacterNumber() == number) {
            return view;
        }
    }
    return nullptr;
}

void BattleStageLayer::updateHpLayers(unsigned int number, float value)
{
    if (BattleCharacterLayer* view = getCharacterLayerByNo(number)) {
        view->updateHP(value);
    }
}

void BattleStageLayer::updateHpLayersAllCharacter(float value)
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [value](BattleCharacterLayer* view) { view->updateHP(value); });
}

void BattleStageLayer::updateHpDisplayOfCharacters()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->updateVisibleOfHP(); });
}

void BattleStageLayer::playDeadMotions()
{
    // The marks of an earlier round are cleared on all views before any motion starts; otherwise
    // getPlayedEnemyDead would give those enemies again and their drops would be counted again.
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setPlayedDeadAction(false); });
    bool played = false;
    forEachView<BattleCharacterLayer>(_characterLayers.get(), [&](BattleCharacterLayer* view) {
        if (!view->isEnable() || view->getCharacter() == nullptr || view->isAlive()) {
            return;
        }
        view->playDeadMotion();
        played = true;
    });
    Battle::System* system = Battle::System::sharedSystem();
    // One sound for the whole round, however many characters fell, and none when nobody did.
    if (played && system != nullptr) {
        system->soundEffectPlayWithDelayAndMappingNo(0.0f, kDeadSoundMappingNo);
    }
}

engine::Array* BattleStageLayer::getPlayingEnemyDead() const
{
    engine::Array* playing = engine::Array::create();
    forEachView<BattleEnemyLayer>(_enemyLayers.get(), [&](BattleEnemyLayer* view) {
        if (view->isPlayingDead()) {
            playing->addObject(view);
        }
    });
    return playing;
}

// Gives the enemies whose view carries the mark that playDeadMotions clears.
// itemCountupFromCollect takes its drops from this list.
engine::Array* BattleStageLayer::getPlayedEnemyDead() const
{
    engine::Array* played = engine::Array::create();
    forEachView<BattleEnemyLayer>(_enemyLayers.get(), [&](BattleEnemyLayer* view) {
        if (view->getPlayedDeadAction()) {
            played->addObject(view);
        }
    });
    return played;
}

// ---- drops -------------------------------------------------------------------------------------

bool BattleStageLayer::isFinishDropItems() const
{
    bool finished = true;
    forEachView<BattleCharacterLayer>(
        _characterLayers.get(), [&](BattleCharacterLayer* view) { finished = finished && view->isFinishDropItems(); });
    return finished;
}

void BattleStageLayer::updateForDropItems()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->updateForAppliedDropItems(); });
}

void BattleStageLayer::collectDropItems(bool countUp)
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(),
                                      [](BattleCharacterLayer* view) { view->collectDropItems(); });
    // With countUp false the views collect their items, but the stage's totals and the header stay
    // as they are.
    if (countUp) {
        itemCountupFromCollect();
    }
}

// Adds the drops of the fallen enemies to the stage's totals and then shows the new totals on the
// header. Two enemies with 30 and 20 coins raise a total of 100 to 150, and the coin counter
// changes to "150" after a delay of 0.5.
void BattleStageLayer::itemCountupFromCollect()
{
    engine::Array* fallen = getPlayedEnemyDead();
    BattleStageData* stage = stageData();
    if (fallen->count() == 0 || stage == nullptr) {
        return;
    }
    int coins = 0;
    int mana = 0;
    forEachView<BattleEnemyLayer>(fallen, [&](BattleEnemyLayer* view) {
        coins += view->getTotalNumberBySilverCoin();
        mana += view->getTotalNumberByMana();
        const int boxes = view->getTotalNumberByTresureBox();
        Character* master = view->getCharacter() ? view->getCharacter()->getCharacterData() : nullptr;
        // Boxes are counted enemy by enemy and not summed like coins and mana, because each
        // enemy's character data gives the rarity of its own boxes.
        if (boxes > 0 && master != nullptr) {
            stage->countupGotTresureBox(boxes, master->getDropItemRare());
        }
    });
    stage->countupGotSilverCoin(coins);
    stage->countupGotMana(mana);
    // The totals have been raised by now; without a header only their display is left out.
    if (!_headerLayer) {
        return;
    }
    for (const auto& [tag, total] : BattleStageHeaderLayer::collectedTotals(*stage)) {
        if (BattleHeaderItem* item = _headerLayer->getItem(tag)) {
            item->updateStringAfterDelay(decimal(total), kCountupDelay);
        }
    }
}

void BattleStageLayer::playCollectedEffectByDropItemType(int type)
{
    if (_headerLayer) {
        _headerLayer->playDropItemEffect(type);
    }
}

// ---- unit changes ------------------------------------------------------------------------------

void BattleStageLayer::changeBattleUnit()
{
    BattleStageData* stage = stageData();
    BattleFormation* formation = stage ? stage->getPartyFormation() : nullptr;
    // The units are first sorted into those who fight and those who left, and only then moved. All
    // who left give up their formation places before anyone comes in, so a newcomer can take a
    // place that was freed in the same change, whatever the order of the views.
    std::vector<BattleCharacterLayer*> inBattle;
    std::vector<BattleCharacterLayer*> left;
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [&](BattleCharacterLayer* view) {
        BattleCharacter* unit = view->getCharacter();
        if (unit == nullptr) {
            return;
        }
        // Cleared for every unit with a view here, so that afterwards the flag marks just those
        // who come in during this change. changeBattleUnitForAfter relies on that.
        unit->setEnterBattleFromBenchFlag(false);
        (unit->isEnteredBattle() ? inBattle : left).push_back(view);
    });
    for (BattleCharacterLayer* view : left) {
        if (formation != nullptr) {
            formation->leave(static_cast<int>(view->getTargetCharacterNumber()));
        }
        view->dropoutBattle();
    }
    for (BattleCharacterLayer* view : inBattle) {
        const int number = static_cast<int>(view->getTargetCharacterNumber());
        // An enabled view is already fighting and keeps its position. A unit for which the
        // formation has no place is not brought in.
        if (view->isEnable() || formation == nullptr || !formation->keep(number)) {
            continue;
        }
        const BattleFormation::Place place = formation->getPlace(number);
        // The position and draw order are set before the view is set up and enters, so both steps
        // run with the new place known.
        view->setDefaultPosition(place.position);
        view->setDefaultZOrder(place.zOrder);
        BattleCharacter* unit = view->getCharacter();
        view->setupWithCharacter(unit);
        view->enterBattle();
        unit->setEnterBattleFromBenchFlag(true);
    }
    updateBenchWarmersPosition();
}

// Second half of a unit change, to be called after changeBattleUnit: the views whose character has
// just come in from the bench begin to idle.
void BattleStageLayer::changeBattleUnitForAfter()
{
    forEachView<BattleCharacterLayer>(_characterLayers.get(), [](BattleCharacterLayer* view) {
        if (view->getCharacter() && view->getCharacter()->getEnterBattleFromBenchFlag()) {
            view->playIdlingMotion();
            view->setupSpecialBoss();
        }
    });
}

void BattleStageLayer::initBenchWarmers()
{
    addSubLayer(_benchWarmers, Battle::BenchWarmerDisplay::create(kBenchWarmerIcons), kZBenchWarmers);
}

void BattleStageLayer::setupBenchWarmers()
{
    if (!_benchWarmers) {
        return;
    }
    const engine::Size fitTop = getVisibleSizeForFitTop();
    BattleStageData* stage = stageData();
    // With a visible height of 836 the icons sit at 736, or at 796 for header set 2, and lower by
    // the panel's height while the quest retry is open. The value is worked out from the start
    // each time, so repeated calls do not let the icons sink.
    float y = fitTop.height - (stage && stage->getHeadUI() == kHeadUIRaised ? 40.0f : 100.0f);
    if (isOpenRetry()) {
        y -= retryInfoHeight();
    }
    _benchWarmers->setPosition(engine::Vec2(50.0f, y));
    BattleDataManager* data = dataManager();
    _benchWarmers->setup(data ? data->getBenchWarmers() : nullptr);
}

void BattleStageLayer::updateBenchWarmers()
{
    BattleDataManager* data = dataManager();
    if (_benchWarmers && data != nullptr) {
        _benchWarmers->update(data->getBenchWarmers());
    }
}

// Passes on the numbers of the current bench in the order of the bench, so the icons can follow a
// change of units without being set up again.
void BattleStageLayer::updateBenchWarmersPosition()
{
    BattleDataManager* data = dataManager();
    if (!_benchWarmers || data == nullptr) {
        return;
    }
    std::vector<int> numbers;
    forEachCharacter(data->getBenchWarmers(),
                     [&](BattleCharacter* unit) { numbers.push_back(static_cast<int>(unit->getCharacterNumber())); });
    _benchWarmers->updateIconPosition(numbers);
}

// ---- stage effects -----------------------------------------------------------------------------

BattleStageEffectSides BattleStageLayer::stageEffectSides() const
{
    // Built for each call from the present layers, so a layer replaced through addSubLayer is
    // picked up at the next call.
    return BattleStageEffectSides(_stageEffectBackLayer.get(), _stageEffectFrontLayer.get());
}

BattleLayerEffect* BattleStageLayer::createStageEffect(engine::Dictionary* data)
{
    return stageEffectSides().createStageEffect(data);
}

engine::Array* BattleStageLayer::createStageEffectsData(const std::vector<std::string>& names,
                                                        const std::string& addLayer)
{
    return stageEffectSides().createStageEffectsData(names, addLayer);
}

// Only gathers the effects; nothing is shown until startStageEffectsInStage plays the array.
void BattleStageLayer::addStageEffectsInStage(engine::Array* effects)
{
    if (effects != nullptr && _stageEffectsInStage) {
        _stageEffectsInStage->addObjectsFromArray(effects);
    }
}

void BattleStageLayer::addStageEffectsInBattle(engine::Array* effects)
{
    if (effects != nullptr && _stageEffectsInBattle) {
        _stageEffectsInBattle->addObjectsFromArray(effects);
    }
}

void BattleStageLayer::playStageEffects(engine::Array* effects)
{
    stageEffectSides().playStageEffects(effects);
}

void BattleStageLayer::startStageEffectsInBattle()
{
    // Starts from an empty array. A second battle start therefore does not pile up the same
    // effects, but anything given to addStageEffectsInBattle before this call is dropped.
    initStageEffectsInBattle();
    BattleStageData* stage = stageData();
    if (stage != nullptr) {
        const std::pair<const std::string&, const char*> sides[] = {
            {stage->getBackgroundEffectIDBack(), kAddLayerStageBack},
            {stage->getBackgroundEffectIDFront(), kAddLayerStageFront}};
        for (const auto& [ids, addLayer] : sides) {
            if (ids.empty()) {
                continue;
            }
            std::vector<std::string> names;
            // A text such as "a#b" gives the names "a" and "b", and each becomes an effect of this
            // side.
            DataConverter::splitString(names, ids, "#");
            addStageEffectsInBattle(createStageEffectsData(names, addLayer));
        }
    }
    // Both sides are played in one go, because each effect finds its layer by its own AddLayer
    // name.
    playStageEffects(_stageEffectsInBattle.get());
}

void BattleStageLayer::startStageEffectsInStage()
{
    playStageEffects(_stageEffectsInStage.get());
}

void BattleStageLayer::endStageEffectsInStage()
{
    endStageEffects(_stageEffectsInStage.get());
}

// Plays one delete effect for each effect given, on the same side. The array is only read, so its
// entries remain until a release or init method empties it.
void BattleStageLayer::endStageEffects(engine::Array* effects)
{
    if (effects == nullptr) {
        return;
    }
    engine::Array* deletes = engine::Array::create();
    forEachView<BattleLayerEffect>(effects, [&](BattleLayerEffect* effect) {
        if (BattleLayerEffect* end = createStageEffectDelete(effect)) {
            deletes->addObject(end);
        }
    });
    if (deletes->count() > 0) {
        playStageEffects(deletes);
    }
}

// Makes the counterpart that ends one stage effect. It is told its target by side and tag, so both
// are taken over from the effect that is to end; with another side or tag it would not name that
// effect.
BattleLayerEffect* BattleStageLayer::createStageEffectDelete(BattleLayerEffect* effect)
{
    if (effect == nullptr) {
        return nullptr;
    }
    BattleLayerEffect* end = BattleEffectCreator::createEffectByID(EFFECT_DELETE_CCB);
    if (end == nullptr) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(1), "executor_number");
    data->setObject(engine::Integer::create(1), "target_number");
    data->setObject(engine::String::create(effect->getAddLayerName()), "AddLayer");
    // getLayerTag includes the offset, while the Tag of the data is written without it: a layer
    // tag of the offset plus 7 goes in as 7.
    data->setObject(engine::Integer::create(effect->getLayerTag() - BattleLayerEffect::kLayerTagOffset), "Tag");
    end->setup(data);
    return end;
}

void BattleStageLayer::changeStageEffectTimeLine(engine::Array* effects, const std::string& timeline)
{
    if (timeline.empty()) {
        return;
    }
    // Only effects of the BattleCCBEffect class are given the timeline; others in the array are
    // skipped.
    forEachView<BattleCCBEffect>(effects, [&](BattleCCBEffect* effect) { effect->runAnimationForTimeLine(timeline); });
}

void BattleStageLayer::setupForStageInfoInit()
{
    // Concerns the effects of the whole battle; those of the wave keep the timeline they have.
    changeStageEffectTimeLine(_stageEffectsInBattle.get(), "scroll");
}

void BattleStageLayer::releaseStageEffectsInStage()
{
    if (_stageEffectsInStage) {
        // Emptied before the reference is dropped, so the effects are let go even if something
        // else still holds the array. After the reset the add method ignores new effects until
        // initStageEffectsInStage makes another array.
        _stageEffectsInStage->removeAllObjects();
    }
    _stageEffectsInStage.reset();
}

void BattleStageLayer::releaseStageEffectsInBattle()
{
    if (_stageEffectsInBattle) {
        _stageEffectsInBattle->removeAllObjects();
    }
    _stageEffectsInBattle.reset();
}

void BattleStageLayer::initStageEffectsInStage()
{
    releaseStageEffectsInStage();
    _stageEffectsInStage = engine::Array::create();
}

void BattleStageLayer::initStageEffectsInBattle()
{
    releaseStageEffectsInBattle();
    _stageEffectsInBattle = engine::Array::create();
}

// ---- party-status banner -------------------------------------------------------------------------

bool BattleStageLayer::playPartyStatusEffects()
{
    BattleStageData* stage = stageData();
    BattlePartyStatus* status = stage != nullptr ? stage->getPartyStatus() : nullptr;
    // False tells the caller that nothing was started, so there is no banner to wait for.
    if (status == nullptr || !status->isEnabledData()) {
        return false;
    }
    if (BattlePartyStatusEffectLayer* banner = BattlePartyStatusEffectLayer::create()) {
        banner->setPosition(engine::Vec2(0.0f, 0.0f));
        banner->setContentSize(getVisibleSizeForFitTop());
        // The tag is how isFinishedPartyStatusEffects finds the banner again, as no member keeps
        // it.
        addChild(banner, kZPartyStatusBanner, kPartyStatusEffectTag);
        banner->play(status);
    }
    const std::vector<int> targets = status->getTargetAttributes();
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [&](BattleCharacterLayer* view) {
        BattleCharacter* unit = view->getCharacter();
        // If the status targets attributes 1 and 3, an enabled unit with attack attribute 3 is
        // powered down and one with 2 is left alone. This does not depend on the banner having
        // been made.
        if (view->isEnable() && unit != nullptr &&
            std::find(targets.begin(), targets.end(), unit->getAttackAttributeType()) != targets.end()) {
            powerDownUnit(view);
        }
    });
    return true;
}

// Gives one unit a looping power-down motion and a separate effect. The two are independent: when
// the motion cannot be made the effect is still tried.
void BattleStageLayer::powerDownUnit(BattleCharacterLayer* view)
{
    if (BattleCharacterMotion* motion =
            BattleCharacterMotionCreator::createByID(BattleCharacterMotionCreator::kPowerDown)) {
        motion->setup(view, nullptr, engine::Dictionary::create());
        // The motion loops, so an action that waited for its end would be held up without limit.
        motion->setWaitFinish(false);
        motion->setLoop(true);
        view->playMotion(motion);
    }
    BattleLayerEffect* effect = BattleEffectCreator::createEffectByID(EFFECT_CHARACTER_BOTTOM_CCB);
    if (effect == nullptr) {
        return;
    }
    const int number = static_cast<int>(view->getTargetCharacterNumber());
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(ResourcesManager::makeFileUrl("ccbi", "effects/magic/power_down.ccbi"), "Filepath");
    data->setObject(engine::Integer::create(number), "executor_number");
    data->setObject(engine::Integer::create(number), "target_number");
    // With a delay of 3 and a duration of 2, the effect covers the span from 3 to 5 after its
    // start.
    data->setObject(engine::Float::create(3.0f), "Delay");
    data->setObject(engine::Float::create(2.0f), "Duration");
    effect->setup(data);
    // Comes after setup, so that nothing setup reads from the data can replace it.
    effect->setWaitFinish(false);
    effect->execute(_effectBaseLayer.get());
}

// Meant to be asked repeatedly until it gives true. The call that finds the banner finished also
// removes it, so later calls find none and give true at once.
bool BattleStageLayer::isFinishedPartyStatusEffects()
{
    auto* banner = getChildByTag<BattlePartyStatusEffectLayer>(kPartyStatusEffectTag);
    if (banner == nullptr) {
        return true;
    }
    if (!banner->isFinished()) {
        return false;
    }
    banner->removeFromParentAndCleanup(true);
    return true;
}

// ---- end of a wave and of the battle -----------------------------------------------------------

void BattleStageLayer::setupForStageWin()
{
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [](BattleCharacterLayer* view) { view->setupForStageWin(); });
}

void BattleStageLayer::setupForClear()
{
    // The unit views start one after another: the first at 0, the second at 0.075, the third at
    // 0.15. Every unit view takes a step, including those that are disabled.
    float delay = 0.0f;
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [&](BattleCharacterLayer* view) {
        view->setupForClearWithDuration(delay);
        delay += 0.075f;
    });
    forEachView<BattleCharacterLayer>(_enemyLayers.get(),
                                      [](BattleCharacterLayer* view) { view->removeAddedEffectLayers(); });
}

void BattleStageLayer::setupForBattleAfterEffect()
{
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [](BattleCharacterLayer* view) {
        if (!view->isEnable()) {
            return;
        }
        engine::Dictionary* data = engine::Dictionary::create();
        // Idling is a state without an end of its own, so nothing may wait for it.
        data->setObject(engine::Bool::create(false), "WaitFinish");
        view->playIdlingMotion(data, false);
    });
}

void BattleStageLayer::setupForBeforeResurrection()
{
    // The units are given their places before their views prepare to rise, and the bench icons are
    // set up afresh from the bench as it is now.
    setupUnitFormation();
    forEachView<BattleCharacterLayer>(_unitLayers.get(),
                                      [](BattleCharacterLayer* view) { view->setupForBeforeResurrection(); });
    setupBenchWarmers();
}

void BattleStageLayer::setupForAfterResurrection()
{
    resetDirectionSettings();
    forEachView<BattleCharacterLayer>(_unitLayers.get(), [](BattleCharacterLayer* view) { view->playIdlingMotion(); });
}

// Lets the clear-time record stand in for the combo display: the combo layer is hidden and the
// record takes its draw order. An earlier record is removed first, so the tag leads to one child
// only. Nothing is displayed until playClearTimeRecordEffect is called.
void BattleStageLayer::startClearTimeRecordCheck()
{
    if (_comboLayer) {
        _comboLayer->setVisible(false);
    }
    removeChildByTag(kClearTimeRecordTag, true);
    if (BattleClearTimeRecord* record = BattleClearTimeRecord::create(getContentSize())) {
        addChild(record, _comboLayer ? _comboLayer->getLocalZOrder() : kZCombo, kClearTimeRecordTag);
    }
}

void BattleStageLayer::playClearTimeRecordEffect()
{
    auto* record = getChildByTag<BattleClearTimeRecord>(kClearTimeRecordTag);
    if (record == nullptr) {
        return;
    }
    const engine::Size fitTop = getVisibleSizeForFitTop();
    // The open retry panel lowers the record by half its height. With a visible height of 836 and
    // a panel of 60, the y is 836 - 100 - 30 = 706.
    const float lower = isOpenRetry() ? retryInfoHeight() * 0.5f : 0.0f;
    record->startDisplay(engine::Vec2(fitTop.width, fitTop.height - 100.0f - lower));
}

// ---- debug counters ----------------------------------------------------------------------------

void BattleStageLayer::setupBattleEndParameters(engine::Node* node)
{
    // The labels are made only with the debug switch on. updateBattleEndParameters looks for them
    // by tag, so with the switch off it finds none to write to.
    if (node == nullptr || !DebugSwitch::isOn("def_battle_end_parameters")) {
        return;
    }
    // Labels of an earlier battle start are removed, since two children with one tag would leave
    // one of them showing old numbers.
    node->removeChildByTag(kTurnCounterTag, true);
    node->removeChildByTag(kWaitCounterTag, true);
    const float scale = BattleCharacterLayer::designFontScale();
    const float x = getContentSize().width * 0.5f;
    const float y = getVisibleSizeForFitTop().height - 80.0f;
    const struct {
        const char* text;
        int tag;
        float y;
        float size;
    } counters[] = {{"0/0", kTurnCounterTag, y, 20.0f}, {"000", kWaitCounterTag, y - 20.0f, 16.0f}};
    for (const auto& counter : counters) {
        // With a font scale of 2 the sizes 20 and 16 become 40 and 32; a fraction is cut off.
        const int size = static_cast<int>(counter.size * scale);
        if (KWLabel* label = KWLabel::createWithBMFont(counter.text, "fonts/gsan-serif2.fnt", size)) {
            label->setColor(engine::Color3B(255, 0, 0));
            label->setPosition(engine::Vec2(x, counter.y));
            node->addChild(label, 0, counter.tag);
        }
    }
}

void BattleStageLayer::updateBattleEndParameters(engine::Node* node)
{
    Battle::System* system = Battle::System::sharedSystem();
    BattleEndMonitor* monitor = system ? system->getEndMonitor() : nullptr;
    if (node == nullptr || monitor == nullptr) {
        return;
    }
    // Shared by both labels, one after the other. snprintf cuts a longer text to 95 characters and
    // the terminator, so it does not write past the end.
    char text[96];
    if (auto* turns = node->getChildByTag<KWLabel>(kTurnCounterTag)) {
        std::snprintf(text, sizeof text, "%d/%d", monitor->getCurrentTurn(), monitor->getLimitTurn());
        turns->setString(text);
    }
    if (auto* waits = node->getChildByTag<KWLabel>(kWaitCounterTag)) {
        std::snprintf(text, sizeof text, "%.1f/%.1f (%.1f) [%d]", static_cast<double>(monitor->getCurrentWait()),
                      static_cast<double>(monitor->getLimitWait()),
                      static_cast<double>(monitor->getParcentageOfRemainingWait()), monitor->getCountOfRemainingWait());
        waits->setString(text);
    }
}

// ---- per frame ---------------------------------------------------------------------------------

void BattleStageLayer::update(float dt)
{
    // The character views get their frame time from here. The combo layer does not: it advances
    // only through updateComboLayre, which has to be called separately.
    forEachView<BattleCharacterLayer>(_characterLayers.get(), [dt](BattleCharacterLayer* view) { view->update(dt); });
    updateBenchWarmers();
    updateBattleEndParameters(_characterInfoLayer.get());
}
