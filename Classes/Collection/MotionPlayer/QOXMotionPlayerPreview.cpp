/*
 * Shows one unit on a coloured background and lets panels and an information bar control it.
 * Entering builds the sub-layers once and hooks up the touches; setupWithUnit then fills those
 * layers for a given unit. The panels and the bar report back here as their observer, and each
 * report becomes a call on the unit, the background or the panel strip. The player's own observer
 * supplies neighbouring units and the index text, and hears of the close. The strip, the long
 * press and the touch handling are passed on to the motion_player functions, which get the player
 * itself to work on.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerPreview.h"

#include "Battle/BattleCharacterForMotion.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBG.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfo.h"
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerControllerAllInOne.h"
#include "Collection/MotionPlayer/QOXMotionPlayerHelp.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerPreviewObserver.h"
#include "Core/Touch/TouchUtils.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXMotionPlayerUnit.h"
#include "Resource/MotionResources.h"
#include "Resource/ResourcesManager.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kTag = "QOXMotionPlayerPreview";
// The character number the unit view plays under, and the motion resources' folder for it.
constexpr unsigned int kCharacterNumber = 1;
constexpr int kCharacterFolder = 1;

} // namespace

QOXMotionPlayerPreview::QOXMotionPlayerPreview() = default;

QOXMotionPlayerPreview::~QOXMotionPlayerPreview()
{
    _unit.reset();
    _commonInfo.reset();
    _backGround.reset();
    releaseTouchUtils();
    _controllersBase.reset();
    _observer = nullptr;
}

bool QOXMotionPlayerPreview::init()
{
    return engine::Layer::init();
}

// ---- entering and leaving ------------------------------------------------------------------------

void QOXMotionPlayerPreview::onEnter()
{
    engine::Node::onEnter();
    initControllerTypes();
    initTouchUtils();
    // The sub-layers belong to the player for its whole life: entering again (after the page was
    // covered, say) keeps the unit and the panels that are on show rather than stacking new ones.
    if (!_backGround) {
        // The background stands for the whole set in this test, as it is the first layer
        // initSubLayers makes.
        initSubLayers();
    }
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
    // Without a dispatcher or a listener the player is still entered and its layers are built; it
    // just hears no touches.
    if (dispatcher == nullptr || listener == nullptr) {
        return;
    }
    // The listener's functions hold a bare pointer to the player and do not keep it alive. They
    // must not outlast it on the scene, which is why onExit removes them.
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesBegan(touches, event);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesMoved(touches, event);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesEnded(touches, event);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event* event) {
        onTouchesCancelled(touches, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXMotionPlayerPreview::onExit()
{
    engine::Layer::onExit();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        // Each enter adds a new listener, so the old one has to go here; otherwise a player
        // entered twice would handle each touch twice.
        dispatcher->removeEventListenersForTarget(this);
    }
}

void QOXMotionPlayerPreview::initControllerTypes()
{
    // The list is assigned whole, so entering again leaves it at the same four types. The
    // all-in-one panel is not among them, though createController can build it.
    _controllerTypes = {kControllerMotion, kControllerConfig, kControllerBG, kControllerHelp};
}

void QOXMotionPlayerPreview::initTouchUtils()
{
    _touchUtils = TouchUtils::create();
}

void QOXMotionPlayerPreview::releaseTouchUtils()
{
    _touchUtils.reset();
}

void QOXMotionPlayerPreview::initSubLayers()
{
    // In drawing order: each one above the ones before.
    initBG();
    initUnit();
    initControllersBase();
    initCommonInfo();
}

void QOXMotionPlayerPreview::initBG()
{
    _backGround = QOXMotionPlayerBG::create();
    if (_backGround) {
        addChild(_backGround.get());
    }
}

void QOXMotionPlayerPreview::initUnit()
{
    _unit = QOXMotionPlayerUnit::create();
    if (!_unit) {
        return;
    }
    _unit->updateSizeRate(kInitialUnitSizeRate);
    _unit->updateScale();
    addChild(_unit.get());
}

void QOXMotionPlayerPreview::initControllersBase()
{
    _controllersBase = engine::Layer::create();
    if (!_controllersBase) {
        return;
    }
    _controllersBase->setPosition(engine::Vec2::ZERO);
    addChild(_controllersBase.get());
}

void QOXMotionPlayerPreview::initCommonInfo()
{
    _commonInfo = QOXMotionPlayerCommonInfo::createFromCcbi();
    if (!_commonInfo) {
        engine::Log::warning(kTag, "the information bar cannot be read; the player shows no bar");
        return;
    }
    _commonInfo->setObserver(this);
    _commonInfo->setupPagingNavigation(controllerCount());
    placeCommonInfo();
    addChild(_commonInfo.get());
}

void QOXMotionPlayerPreview::placeCommonInfo()
{
    if (!_commonInfo) {
        return;
    }
    // The strip runs along the bottom edge; the bar keeps clear of it at the top.
    const float height = getViewSize().height - _commonInfo->getContentSize().height;
    _commonInfo->setPosition(engine::Vec2(0.0f, std::max(0.0f, height)));
}

// ---- setting up a unit ---------------------------------------------------------------------------

void QOXMotionPlayerPreview::setupWithUnit(const QOXUnit::Master& master)
{
    // The player must have been entered before this call: onEnter makes the layers, and until then
    // the setups of the background, the unit and the bar find nothing to fill and return.
    _unitData = master;
    // A card id of 0 or less means there is no unit to show, so the layers keep what they have.
    if (_unitData.m_card_id <= 0) {
        return;
    }
    setupBG();
    setupUnit();
    setupControllersBase();
    setupCommonInfo();
    reset();
}

void QOXMotionPlayerPreview::setupBG()
{
    if (_backGround) {
        _backGround->setupSubLayers(getViewSize());
    }
}

void QOXMotionPlayerPreview::setupUnit()
{
    if (!_unit) {
        return;
    }
    // The card, attack type, move and attribute come from _unitData, so that has to be stored
    // before this runs; the character number and folder are the same for each unit.
    BattleCharacterForMotion::Config config{kCharacterNumber, _unitData.m_card_id, _unitData.atk_type,
                                            _unitData.move,   _unitData.attribute, kCharacterFolder};
    _unit->setup(config);
    // One unit at a time: the skeletons of the units shown before are of no more use here.
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // The new unit is set up before the others are dropped, and its card id is the one entry in
    // the list to keep. Without a resource manager or motion resources this step is skipped.
    if (MotionResources* motions = resources != nullptr ? resources->getMotionResources() : nullptr) {
        motions->removeSpineDataToLeaveSome({_unitData.m_card_id});
    }
    // This follows the removal of the skeletons because a texture counts as unused only when
    // nothing but the cache holds it.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void QOXMotionPlayerPreview::setupControllersBase()
{
    motion_player::setupControllersBase(*this);
}

engine::Node* QOXMotionPlayerPreview::createController(int type)
{
    // Each panel that reports is given the player as its observer here, so a new reporting type
    // needs the same step or its buttons would go unheard. The help panel reports nothing. An
    // unknown type, or a layout that cannot be read, gives null, which the caller has to expect.
    switch (type) {
    case kControllerMotion: {
        QOXMotionPlayerMotionChanger* changer = QOXMotionPlayerMotionChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerConfig: {
        QOXMotionPlayerConfigChanger* changer = QOXMotionPlayerConfigChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerBG: {
        QOXMotionPlayerBGChanger* changer = QOXMotionPlayerBGChanger::createFromCcbi();
        if (changer != nullptr) {
            changer->setObserver(this);
        }
        return changer;
    }
    case kControllerHelp:
        return QOXMotionPlayerHelp::createFromCcbi();
    case kControllerAllInOne: {
        QOXMotionPlayerControllerAllInOne* controller = QOXMotionPlayerControllerAllInOne::createFromCcbi();
        if (controller != nullptr) {
            // The player is both a motion and a colour observer, so this one call connects both
            // halves of the panel.
            controller->setPreview(this);
        }
        return controller;
    }
    default:
        return nullptr;
    }
}

void QOXMotionPlayerPreview::setupCommonInfo()
{
    if (!_commonInfo) {
        return;
    }
    // The bar is placed again for each unit, so it follows a view size that has changed since it
    // was made.
    placeCommonInfo();
    if (engine::Label* name = _commonInfo->getUnitNameLabel()) {
        name->setString(_unitData.name);
    }
    _commonInfo->updateRare(_unitData.rare);
    _commonInfo->updateAttribute(_unitData.attribute);
    // The player does not know the unit's place in the list; only the observer can word it.
    // Without an observer the label keeps the text it had.
    if (_observer != nullptr) {
        if (engine::Label* index = _commonInfo->getIndexLabel()) {
            index->setString(_observer->getUnitIndexString(this));
        }
    }
    // With one panel or none there is nothing to switch to, so the buttons for it are hidden.
    if (controllerCount() < 2) {
        _commonInfo->hideControllerButtons();
    }
}

void QOXMotionPlayerPreview::reset()
{
    motion_player::reset(*this);
}

void QOXMotionPlayerPreview::close()
{
    // The observer may let go of the player while it hears of the close.
    engine::RefPtr<QOXMotionPlayerPreview> keepAlive(this);
    // The observer hears first, while the player has not yet been removed here. The local
    // reference ends with this method and may be the last one.
    if (_observer != nullptr) {
        _observer->closePreview(this);
    }
    removeFromParent();
}

void QOXMotionPlayerPreview::changeMotion(int motionId)
{
    if (_unit) {
        _unit->playMotion(motionId);
    }
}

// ---- the strip -----------------------------------------------------------------------------------

bool QOXMotionPlayerPreview::isControllersMoving() const
{
    return motion_player::isControllersMoving(_controllersBase.get());
}

void QOXMotionPlayerPreview::changeController(int direction)
{
    motion_player::changeController(*this, direction);
}

void QOXMotionPlayerPreview::changeControllerToPrevious()
{
    // A direction of -1 stands for the previous panel and 1 for the next, as in changeUnitByStep
    // for units.
    changeController(-1);
}

void QOXMotionPlayerPreview::changeControllerToNext()
{
    changeController(1);
}

void QOXMotionPlayerPreview::changeControllerByIndex(int index)
{
    motion_player::changeControllerByIndex(*this, index);
}

// ---- the long press ------------------------------------------------------------------------------

void QOXMotionPlayerPreview::changeControllersVisible(float /*unused*/)
{
    motion_player::changeControllersVisible(*this);
}

void QOXMotionPlayerPreview::registerActionOfChangeControllersVisible()
{
    motion_player::registerActionOfChangeControllersVisible(*this);
}

void QOXMotionPlayerPreview::removeActionOfChangeControllersVisible()
{
    motion_player::removeActionOfChangeControllersVisible(*this);
}

// ---- touches -------------------------------------------------------------------------------------

void QOXMotionPlayerPreview::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesBegan(*this, touches, event);
}

void QOXMotionPlayerPreview::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesMoved(*this, touches, event);
}

void QOXMotionPlayerPreview::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    motion_player::touchesEnded(*this, touches, event);
}

void QOXMotionPlayerPreview::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    // A touch the system cuts off takes the same path as one that is lifted, so an interrupted
    // press gets its ending too.
    onTouchesEnded(touches, event);
}

// ---- what the panels and the bar report ----------------------------------------------------------

void QOXMotionPlayerPreview::selectedColorAtChanger(QOXMotionPlayerBGChanger* changer)
{
    // The sound comes after this test, so a choice that cannot be shown makes no click.
    if (changer == nullptr || !_backGround) {
        return;
    }
    QOXPageLayer::playSEClick();
    _backGround->setColor(changer->getSelectedColor());
}

void QOXMotionPlayerPreview::selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer, int motionId)
{
    if (changer == nullptr) {
        return;
    }
    QOXPageLayer::playSEClick();
    // The id is the pressed button's tag, passed on unchanged, so the tags in the layout must be
    // ids that playMotion takes.
    changeMotion(motionId);
}

void QOXMotionPlayerPreview::changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer)
{
    if (changer == nullptr || !_unit) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Loop and speed go to the unit together, both read fresh from the changer, so changing one
    // does not lose the other.
    _unit->updatePlayConfig(changer->getLoopMode(), changer->getSpeed());
}

void QOXMotionPlayerPreview::changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer)
{
    // The same update carries the speed as well. The click is played in there, so playing it here
    // too would sound it twice.
    changedLoopModeAtChanger(changer);
}

void QOXMotionPlayerPreview::changedDirectionAtChanger(QOXMotionPlayerConfigChanger* /*changer*/)
{
    QOXPageLayer::playSEClick();
    if (_unit) {
        // Direction is a sign that is flipped: 1 becomes -1, and the next press makes it 1 again.
        // The unit holds the current value, so the changer is not asked.
        _unit->updateDirection(-_unit->getDirection());
    }
}

void QOXMotionPlayerPreview::close(QOXMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSECancel();
    // This calls the close without arguments, which may drop the last reference to the player.
    // Nothing that uses a member may follow it.
    close();
}

void QOXMotionPlayerPreview::changeControllerToNext(QOXMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    // The overload without arguments does the switch; this one, called by the bar, adds the click.
    changeControllerToNext();
}

void QOXMotionPlayerPreview::changeControllerToPrev(QOXMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    changeControllerToPrevious();
}

void QOXMotionPlayerPreview::selectController(QOXMotionPlayerCommonInfo* /*info*/, int index)
{
    QOXPageLayer::playSEClick();
    changeControllerByIndex(index);
}

void QOXMotionPlayerPreview::changeUnitToNext(QOXMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    changeUnitByStep(1);
}

void QOXMotionPlayerPreview::changeUnitToPrev(QOXMotionPlayerCommonInfo* /*info*/)
{
    QOXPageLayer::playSEClick();
    changeUnitByStep(-1);
}

void QOXMotionPlayerPreview::changeUnitByStep(int step)
{
    if (_observer == nullptr) {
        return;
    }
    // The answer goes into a local first, so _unitData still describes the unit on show if there
    // turns out to be no neighbour.
    QOXUnit::Master next = _observer->getUnitOfShiftedIndex(this, step);
    // No neighbour to show: the unit on show stays, its skeleton data with it.
    if (next.m_card_id <= 0) {
        engine::Log::info(kTag, "no unit " + std::to_string(step) + " places away; the unit on show stays");
        return;
    }
    // Both setups below read _unitData, so it is replaced before them. The background and the
    // panel strip are not set up again, so stepping through units keeps the chosen colour and the
    // open panel.
    _unitData = std::move(next);
    setupUnit();
    // This asks the observer for the index text again. The observer is told nothing more about the
    // step, so it must already count from the new unit when getUnitOfShiftedIndex returns.
    setupCommonInfo();
}

bool QOXMotionPlayerPreview::isMatchedIndexSearch(Contents* item, int /*step*/, int /*remaining*/)
{
    // The item alone decides the match; the step and the remaining count are not used.
    return motion_player::isMatchedIndexSearch(item);
}
