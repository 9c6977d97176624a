/*
 * Shows the coins, mana and experience gained and fills the experience gauge level by level. The
 * end of "start" runs the gauge; each time it is full, onGaugeMax puts up a level-up page, and the
 * "end" of that page moves _levelIndex on and runs the gauge again. When the fill is finished,
 * taskWait shows the final rest and enables the end task. Meanwhile update recomputes the
 * remaining experience each frame from the gauge and _levelIndex. _ending, set by taskEnd, stops
 * late gauge events from disturbing the closing page.
 */
#include "Battle/Result/Base/BRStartLayer.h"

#include "Battle/Result/Base/BRLevelUpLayer.h"
#include "Battle/Result/Base/BRStartLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Timer/TaskComponentHelper.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilderLoader.h"

#include "engine/base/Color.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/text/Label.h"

#include <cmath>
#include <string>

namespace {

// A label missing from the layout is skipped, so callers need no check of their own.
void showNumber(engine::Label* label, int value)
{
    if (label != nullptr) {
        label->setString(std::to_string(value));
    }
}

} // namespace

BRStartLayer::GaugeLoaderScope::GaugeLoaderScope()
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The library is shared, so the loader already registered under this name is remembered and
    // put back by the destructor.
    _previous = library->getNodeLoader(kGaugeLoaderName);
    if (_previous != nullptr) {
        // Keeps the earlier loader alive through the scope, even if the library gives up its own
        // reference when the name is registered anew.
        _previous->retain();
    }
    library->registerNodeLoader(kGaugeLoaderName, KWSpriteGaugeOfCocosBuilderLoader::create());
}

BRStartLayer::GaugeLoaderScope::~GaugeLoaderScope()
{
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The gauge loader goes first, then the earlier one returns under the same name. The release
    // comes last and balances the constructor's retain. If there was no earlier loader, the name
    // is left unregistered.
    library->unregisterNodeLoader(kGaugeLoaderName);
    if (_previous != nullptr) {
        library->registerNodeLoader(kGaugeLoaderName, _previous);
        _previous->release();
    }
}

BRStartLayer* BRStartLayer::createFromCcbi()
{
    return readWithGauge<BRStartLayer>(kLayoutFile, kLoaderName, BRStartLayerLoader::create());
}

BRStartLayer::~BRStartLayer()
{
    releaseMember(_getCoinValue);
    releaseMember(_getManaValue);
    releaseMember(_getExpValue);
    releaseMember(_restExpLabel);
    releaseMember(_restExpValue);
    releaseMember(_expBar);
}

bool BRStartLayer::init()
{
    // The task is added only if the base page was set up, and a failure of either makes init fail.
    // onGaugeAnimationEnd later runs the task by this name.
    return BattleResultPageLayer::init() && addTask(kTaskWait, [this] { taskWait(); });
}

engine::ControlHandler BRStartLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToExpEnd") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToExpEnd(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BRStartLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members bound below are matched by a release in the destructor.
    if (target != this) {
        return false;
    }
    if (memberName == "getCoinValue") {
        return bindMember(_getCoinValue, node);
    }
    if (memberName == "getManaValue") {
        return bindMember(_getManaValue, node);
    }
    if (memberName == "getExpValue") {
        return bindMember(_getExpValue, node);
    }
    if (memberName == "restExpLabel") {
        return bindMember(_restExpLabel, node);
    }
    if (memberName == "restExpValue") {
        return bindMember(_restExpValue, node);
    }
    if (memberName == "expBar") {
        return bindMember(_expBar, node);
    }
    return false;
}

void BRStartLayer::onEnter()
{
    BattleResultPageLayer::onEnter();
    for (engine::Label* label : {_restExpLabel, _restExpValue}) {
        if (label != nullptr) {
            label->enableOutline(engine::Color4B::BLACK, 2);
        }
    }
    const BattleResultData* data = runningResultData();
    // Without a result the gauge gets no delegate and update is not scheduled; the layout's own
    // values stay.
    if (data == nullptr) {
        return;
    }
    if (_expBar != nullptr) {
        // The delegate and settings must be in place before "start" ends, since that is when
        // runGauge starts the animation.
        _expBar->setDelegate(this);
        // The gauge must not run on into the next level by itself: the level-up page comes in
        // between, and its "end" restarts the fill.
        _expBar->setAnimationAutoLoopByMax(false);
        _expBar->setAnimationSpeedPer(kGaugeSecondsPerLevel);
        _expBar->setGaugePerAdd(data->calcAddPer());
        _expBar->setGaugePerStart(data->calcStartPer());
    }
    // The number is written before the label is placed, because the placement below depends on the
    // width of that text.
    showRestExp(data->getExpRest(0));
    if (_restExpLabel != nullptr && _restExpValue != nullptr) {
        // Puts the caption one text width left of the number's position: with the number at x 300
        // and 80 wide, the caption goes to 220. This is done once, so it does not follow when the
        // number gets shorter.
        _restExpLabel->setPosition(engine::Vec2(_restExpValue->getPositionX() - _restExpValue->getContentSize().width,
                                                _restExpValue->getPositionY()));
    }
    showNumber(_getCoinValue, data->getCoinValue());
    showNumber(_getManaValue, data->getManaValue());
    showNumber(_getExpValue, data->getExpGet());
    scheduleUpdate();
}

void BRStartLayer::onExit()
{
    // The gauge must not call back into a page that has left the scene.
    if (_expBar != nullptr) {
        _expBar->setDelegate(nullptr);
    }
    BattleResultPageLayer::onExit();
}

void BRStartLayer::update(float)
{
    // Set by onGaugeMax when no level-up page could be made. The flag is cleared first, so the
    // gauge is restarted only once per request.
    if (_resumeGauge) {
        _resumeGauge = false;
        runGauge();
    }
    const BattleResultData* data = runningResultData();
    if (data == nullptr || _expBar == nullptr) {
        return;
    }
    // Scales the level's rest by the unfilled part of the gauge. With a rest of 101 and a gauge at
    // 0.5 this is 50.5, shown as 51; rounding up keeps the display from reaching 0 while anything
    // is left.
    const double rest = data->getExpRest(_levelIndex) * (1.0 - static_cast<double>(_expBar->getGaugePerNow()));
    showRestExp(static_cast<int>(std::ceil(rest)));
}

void BRStartLayer::onGaugeMax()
{
    const BattleResultData* data = runningResultData();
    // Once the page is ending, a level reached by the gauge no longer opens a page over it.
    if (data == nullptr || _ending) {
        return;
    }
    // A level-up page still present is removed first, so two never overlap.
    if (_levelUpLayer != nullptr) {
        _levelUpLayer->removeFromParent();
        _levelUpLayer = nullptr;
    }
    // _levelIndex still names the level just filled; it moves on only when this page has played
    // its "end".
    _levelUpLayer = BRLevelUpLayer::createFromCcbiWithData(data->getLevelUpData(_levelIndex));
    if (_levelUpLayer == nullptr) {
        // Without its page the level would never be closed and the gauge would stay paused; the
        // gauge pauses only after this call, so it goes on at the next frame.
        ++_levelIndex;
        _resumeGauge = true;
        return;
    }
    addChild(_levelUpLayer);
}

void BRStartLayer::onGaugeAnimationEnd()
{
    TaskComponentHelper::doTask(this, kTaskWait, true);
}

void BRStartLayer::taskEnd()
{
    // Set before the base runs the ending, so that gauge callbacks arriving from then on already
    // see it.
    _ending = true;
    BattleResultPageLayer::taskEnd();
}

void BRStartLayer::taskWait()
{
    // The button may have ended the page before the fill was done: "wait" would cut "end" short
    // and the page would never go.
    if (!_ending) {
        runTimeline("wait");
    }
    // Stopped before the final value is written; otherwise the next update would overwrite it with
    // one computed from the gauge.
    unscheduleUpdate();
    if (const BattleResultData* data = runningResultData()) {
        showRestExp(data->getExpRestLast());
    }
    TaskComponentHelper::enabledTask(this, kTaskEnd);
}

void BRStartLayer::onPressButtonToExpEnd(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}

void BRStartLayer::handleCompletion(const std::string& name, engine::Node* node)
{
    // The node is compared too, because a "start" of the level-up page must not run the gauge
    // underneath it.
    if (node == this && name == "start") {
        runGauge();
        return;
    }
    // The null test matters while no level-up page is open: a notice without a node would
    // otherwise equal the null member.
    if (node != nullptr && node == _levelUpLayer && name == "end") {
        // Raised before the gauge runs again, so update and the next onGaugeMax work with the
        // following level.
        ++_levelIndex;
        // The page goes after this notice has reached us; it stays alive until it has gone up.
        engine::RefPtr<engine::Node> keep(_levelUpLayer);
        _levelUpLayer->removeFromParent();
        _levelUpLayer = nullptr;
        runGauge();
    }
}

void BRStartLayer::runGauge()
{
    if (_expBar != nullptr) {
        _expBar->runAnimation();
    }
    // The sound is pushed at every run: after "start", after each level-up page and after a
    // skipped one.
    AUDIO_MAPPING_DATA sound;
    sound.no = kGaugeSound;
    AudioManager::sharedManager()->pushWithAudioMappingData(sound);
}

void BRStartLayer::showRestExp(int value)
{
    showNumber(_restExpValue, value);
}
