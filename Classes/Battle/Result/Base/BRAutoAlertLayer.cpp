/*
 * Runs a countdown on top of a layout file: reading the file binds the nodes, the buttons and the
 * length, and a callback in the layout then starts the clock. From there a scheduled update adds
 * up the elapsed time, redraws the digit and the sweep from it, and ends by unscheduling itself
 * and telling the observer. The start button takes that same path by jumping to the end, while the
 * stop button reports to the observer separately. The schedule doubles as the running state, so
 * button presses count only while it exists.
 */
#include "Battle/Result/Base/BRAutoAlertLayer.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/Result/Base/BRAutoAlertLayerLoader.h"
#include "Battle/Result/Base/BRAutoAlertLayerObserver.h"

#include "engine/base/TimeTolerance.h"
#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kTag = "BRAutoAlertLayer";
} // namespace

BRAutoAlertLayer* BRAutoAlertLayer::createFromCcbi(BattleQuestRetryData* retryData)
{
    BRAutoAlertLayer* layer =
        readFromCcbi<BRAutoAlertLayer>(kLayoutFile, kLoaderName, BRAutoAlertLayerLoader::create());
    // The retry data arrives only after the layout has been read, so nothing that runs during the
    // binding can use it; the recovery mark therefore waits for onEnter.
    if (layer != nullptr) {
        layer->_retryData = retryData;
    }
    return layer;
}

// Defined here because BattleQuestRetryData is a complete type in this file, while the header only
// forward-declares it.
BRAutoAlertLayer::~BRAutoAlertLayer() = default;

void BRAutoAlertLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    setupRecoveryItemNode();
}

// ---- bindings ---------------------------------------------------------------------------------

engine::ControlHandler BRAutoAlertLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // Names addressed to another object get an empty handler, as do unknown names.
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressedStop") {
        return [this](engine::Ref* sender, int event) {
            onPressedStop(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "onPressedStart") {
        return [this](engine::Ref* sender, int event) {
            onPressedStart(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

engine::CallFuncHandler BRAutoAlertLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "onStartCountDown") {
        return {};
    }
    return [this](engine::Node* node) { onStartCountDown(node); };
}

bool BRAutoAlertLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "CountDownNode") {
        _countDownNode = node;
        return true;
    }
    if (memberName == "RecoveryItemNode") {
        _recoveryItemNode = node;
        return true;
    }
    return false;
}

bool BRAutoAlertLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value)
{
    if (target != this || name != "countdown") {
        return false;
    }
    const float length = value.asFloat();
    // A length of zero or less (or not a number) would end the countdown before it showed; the
    // default stands then.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        // Infinity is refused along with zero, negatives and NaN, because no elapsed time would
        // ever reach it.
        engine::Log::warning(kTag, "the layout's countdown length is not above 0; " +
                                       std::to_string(kDefaultCountDown) + " s is used");
        // The name was recognised even though its value was refused, so the property still counts
        // as handled.
        return true;
    }
    _countDown = length;
    return true;
}

// ---- countdown --------------------------------------------------------------------------------

void BRAutoAlertLayer::setupRecoveryItemNode()
{
    if (!_retryData || !_recoveryItemNode) {
        return;
    }
    _recoveryItemNode->setVisible(_retryData->getUseRecoveryItemFlg() == 1 && _retryData->getNeedRecovery() == 1);
}

void BRAutoAlertLayer::onStartCountDown(engine::Node*)
{
    // With nowhere to draw, the observer is told at once that the alert finished, so whatever
    // waits for it can go on.
    if (!_countDownNode) {
        stopCountDown();
        return;
    }
    // The sweep and the digit are made once and reused if the layout calls again. If either can't
    // be created the countdown still runs, since updateCountDown checks both for null.
    if (_sweep == nullptr) {
        if (engine::Sprite* circle = engine::Sprite::create(kSweepImage)) {
            _sweep = engine::ProgressTimer::create(circle);
            if (_sweep != nullptr) {
                _sweep->setType(engine::ProgressTimer::Type::RADIAL);
                _sweep->setPercentage(0.0f);
                _countDownNode->addChild(_sweep);
            }
        }
    }
    if (_digit == nullptr) {
        // The sprite starts without a picture; updateCountDown gives it one when the digit first
        // differs from _lastDigit.
        _digit = engine::Sprite::create();
        if (_digit != nullptr) {
            _digit->setPosition(engine::Vec2(kDigitX, kDigitY));
            _countDownNode->addChild(_digit);
        }
    }
    startCountDown();
}

void BRAutoAlertLayer::startCountDown()
{
    // Scheduling must come before the direct update: if that update already reaches the end, it
    // has to find the schedule in place to remove it. The call with 0 draws the first digit
    // without waiting for a frame.
    schedule(ENGINE_SCHEDULE_SELECTOR(BRAutoAlertLayer::updateCountDown));
    updateCountDown(0.0f);
}

void BRAutoAlertLayer::stopCountDown()
{
    // Unscheduled before the observer is called, so isCountDowning is already false inside its
    // callback.
    unschedule(ENGINE_SCHEDULE_SELECTOR(BRAutoAlertLayer::updateCountDown));
    if (_observer != nullptr) {
        _observer->onFinishedAlert(this);
    }
}

bool BRAutoAlertLayer::isCountDowning() const
{
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(BRAutoAlertLayer::updateCountDown));
}

void BRAutoAlertLayer::updateCountDown(float dt)
{
    _elapsed += dt;
    const bool finished = engine::TimeTolerance::reached(_elapsed, _countDown);
    if (finished) {
        // Clamped so that a late frame ends cleanly: 3.02 of 3 s becomes 3.0, giving digit 0 and
        // an empty sweep instead of one at 2 percent.
        _elapsed = _countDown;
    }
    // Whole seconds as the frames reached them, not a hair under.
    const double wholeSeconds = std::floor(_elapsed + engine::TimeTolerance::SECONDS);
    // The digit is the length minus the whole seconds passed, and the sweep is the fraction of the
    // current second. With a length of 3 and 1.25 s elapsed, the whole seconds are 1, the digit is
    // 2 and the sweep stands at 25 percent.
    const int digit = static_cast<int>(static_cast<double>(_countDown) - wholeSeconds);
    // The file lookup and texture change happen only when the digit changes, not on each frame.
    if (_digit != nullptr && digit != _lastDigit) {
        char path[64];
        std::snprintf(path, sizeof path, kDigitImageFormat, digit);
        // A missing picture hides the digit rather than leaving the previous one standing.
        if (engine::FileUtils::getInstance()->isFileExist(
                engine::FileUtils::getInstance()->fullPathForFilename(path))) {
            _digit->setTexture(path);
            _digit->setVisible(true);
        } else {
            _digit->setVisible(false);
        }
    }
    if (_sweep != nullptr) {
        _sweep->setPercentage(static_cast<float>((_elapsed - wholeSeconds) * 100.0));
    }
    _lastDigit = digit;
    if (finished) {
        // Kept as the last step, so the observer is called when the digit, the sweep and
        // _lastDigit already hold their final values.
        stopCountDown();
    }
}

void BRAutoAlertLayer::onPressedStop(engine::Ref*, engine::Control::EventType)
{
    if (!isCountDowning()) {
        return;
    }
    playDecideSound();
    // The observer removes the alert, and with it the pressed button, from inside the button's
    // handler: both stay until the frame ends.
    retain();
    autorelease();
    if (_observer != nullptr) {
        _observer->onStopedAlert(this);
    }
}

void BRAutoAlertLayer::onPressedStart(engine::Ref*, engine::Control::EventType)
{
    if (!isCountDowning()) {
        return;
    }
    // Jumping to the full length makes the next update the finishing one, so the observer gets the
    // same onFinishedAlert as when the time runs out.
    _elapsed = _countDown;
    updateCountDown(0.0f);
}
