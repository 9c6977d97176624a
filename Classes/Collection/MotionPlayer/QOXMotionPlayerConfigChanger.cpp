/*
 * Holds the player's loop and speed settings and tells the observer when a button changes them.
 * The layout's control selectors lead to switchLoop, changeSpeed and changeDirection. The first
 * two read the pressed button's tag, update the stored mode, refresh the display and call the
 * observer last, so it can read the new value from the changer. Speed is kept as an index into a
 * fixed table, not as the factor itself. Direction has no state here and is only passed on.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerObserver.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Layout/SelectorTable.h"
#include "QOX/Common/QOXDialogParts.h"

#include <algorithm>
#include <cstdio>
#include <map>

QOXMotionPlayerConfigChanger::~QOXMotionPlayerConfigChanger()
{
    _observer = nullptr;
}

QOXMotionPlayerConfigChanger* QOXMotionPlayerConfigChanger::createFromCcbi()
{
    auto* layer = QOXDialogParts::readLayoutAs<QOXMotionPlayerConfigChanger>(
        kLayoutFile, kLoaderName, QOXMotionPlayerConfigChangerLoader::create(), false);
    if (layer != nullptr) {
        // Runs after the read because updateLoopModeButtons needs both loop buttons bound.
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMotionPlayerConfigChanger::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"LoopValueLabel", &_loopValueLabel},
                                                                          {"SpeedValueLabel", &_speedValueLabel}};
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {{"LoopONButton", &_loopOnButton},
                                                                                   {"LoopOFFButton", &_loopOffButton}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, labels, buttons);
}

// Menu items get no handler; the actions here are all resolved as control selectors.
engine::MenuItemHandler QOXMotionPlayerConfigChanger::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXMotionPlayerConfigChanger::onResolveControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return SelectorTable::control(this,
                                  {{"SwitchLoop", &QOXMotionPlayerConfigChanger::switchLoop},
                                   {"ChangeSpeed", &QOXMotionPlayerConfigChanger::changeSpeed},
                                   {"ChangeDirection", &QOXMotionPlayerConfigChanger::changeDirection}},
                                  selectorName);
}

const std::array<float, 5>& QOXMotionPlayerConfigChanger::getSpeedValues()
{
    // Ordered from slow to fast, since changeSpeed moves by one index at a time; index 2 is normal
    // speed.
    static const std::array<float, 5> speeds = {0.1f, 0.5f, 1.0f, 1.5f, 2.0f};
    return speeds;
}

void QOXMotionPlayerConfigChanger::initAtLoaded()
{
    // Only the modes and the loop buttons are set; the value labels keep the layout's text until a
    // press rewrites them.
    _loopMode = true;
    _speedMode = kDefaultSpeedMode;
    updateLoopModeButtons();
}

// Takes a loop button's tag, not a truth value; any other number leaves the mode as it was.
void QOXMotionPlayerConfigChanger::setLoopMode(int value)
{
    if (value == kTagLoopOn) {
        _loopMode = true;
    } else if (value == kTagLoopOff) {
        _loopMode = false;
    }
}

void QOXMotionPlayerConfigChanger::updateLoopModeButtons()
{
    if (!_loopOnButton || !_loopOffButton) {
        return;
    }
    // The button of the current mode is disabled, leaving only the other one to press.
    _loopOnButton->setEnabled(!_loopMode);
    _loopOffButton->setEnabled(_loopMode);
}

void QOXMotionPlayerConfigChanger::setSpeedMode(float index)
{
    const float last = static_cast<float>(getSpeedValues().size() - 1);
    // With five speeds the last index is 4, so 5 becomes 4 and -1 becomes 0.
    _speedMode = std::clamp(index, 0.0f, last);
}

// The cast drops any fraction: an index of 1.5 reads entry 1, which is 0.5.
float QOXMotionPlayerConfigChanger::getSpeed() const
{
    // The stored index is always within the table (setSpeedMode clamps it).
    return getSpeedValues()[static_cast<std::size_t>(_speedMode)];
}

void QOXMotionPlayerConfigChanger::switchLoop(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    setLoopMode(button->getTag());
    if (_loopValueLabel) {
        _loopValueLabel->setString(_loopMode ? "ON" : "OFF");
    }
    updateLoopModeButtons();
    if (_observer != nullptr) {
        _observer->changedLoopModeAtChanger(this);
    }
}

void QOXMotionPlayerConfigChanger::changeSpeed(engine::Ref* sender)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    float index = _speedMode;
    if (button->getTag() == kTagFaster) {
        index += 1.0f;
    } else if (button->getTag() == kTagSlower) {
        index -= 1.0f;
    }
    // The step may leave the table, as 4 plus 1 does; the clamp brings it back, so pressing faster
    // at the top stays at 2.0. The observer is still called then.
    setSpeedMode(index);
    if (_speedValueLabel) {
        char text[16];
        // One decimal is enough for every table entry: 0.5 is shown as "x0.5".
        std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(getSpeed()));
        _speedValueLabel->setString(text);
    }
    if (_observer != nullptr) {
        _observer->changedSpeedAtChanger(this);
    }
}

void QOXMotionPlayerConfigChanger::changeDirection(engine::Ref*)
{
    if (_observer != nullptr) {
        _observer->changedDirectionAtChanger(this);
    }
}
