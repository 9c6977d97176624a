#pragma once

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Core/Touch/TouchUtils.h"

#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {
class Event;
}

// The behaviour every motion player screen shares, whatever its unit view, bar and panels: the
// strip of panels that slides one view width at a time, the long press that hides the strip and
// the bar, the unit's drag and pinch, and the unit's home place. A player hands itself in; it
// offers getViewSize, getControllersBase, getControllerTypes, createController, getCommonInfo
// (with updatePagingNavigation), getUnit (with the unit view's touch and scale operations),
// getTouchUtils, the touch id for moving the unit, the toggle's schedule and kToggleControllersKey.
namespace motion_player {

// The tag of a running strip move; while one runs, paging requests are ignored.
constexpr int kTagControllersMove = 1;
constexpr float kPagingSeconds = 0.5f;
constexpr float kPagingByIndexSeconds = 0.2f;
// Per pinch move, the unit grows or shrinks by this share of its size.
constexpr float kPinchStep = 0.05f;
// The unit's home: centred across, its top half-way up the space above this height.
constexpr float kUnitHomeBaseHeight = 450.0f;

// Unit paging stops only at an owned collection unit whose motion is released.
inline bool isMatchedIndexSearch(Contents* item)
{
    auto* unit = dynamic_cast<QOXCollectionUnit*>(item);
    return unit != nullptr && unit->isHas() && unit->getMotionUsableStatus() == 0;
}

inline bool isControllersMoving(const engine::Layer* base)
{
    return base != nullptr && base->getActionByTag(kTagControllersMove) != nullptr;
}

inline void runControllersMove(engine::Layer* base, float x, float seconds, bool easeOut)
{
    engine::MoveTo* move = engine::MoveTo::create(seconds, engine::Vec2(x, base->getPositionY()));
    engine::Action* eased = easeOut ? static_cast<engine::Action*>(engine::EaseBackOut::create(move))
                                    : static_cast<engine::Action*>(engine::EaseBackIn::create(move));
    if (eased == nullptr) {
        return;
    }
    eased->setTag(kTagControllersMove);
    base->runAction(eased);
}

template <typename Preview> int controllerCount(const Preview& preview)
{
    return static_cast<int>(preview.getControllerTypes().size());
}

// The listed panels side by side, one view width apart; a type that makes nothing leaves a gap.
template <typename Preview> void setupControllersBase(Preview& preview)
{
    engine::Layer* base = preview.getControllersBase();
    if (base == nullptr) {
        return;
    }
    base->removeAllChildren();
    const engine::Size view = preview.getViewSize();
    // A copy: a panel that reports while it is added may have the list built anew.
    const std::vector<int> types = preview.getControllerTypes();
    float width = 0.0f;
    for (std::size_t i = 0; i < types.size(); ++i) {
        engine::Node* panel = preview.createController(types[i]);
        if (panel == nullptr) {
            continue;
        }
        const float x = view.width * static_cast<float>(i);
        panel->setPosition(engine::Vec2(x, 0.0f));
        base->addChild(panel);
        width = x + panel->getContentSize().width;
    }
    base->setContentSize(engine::Size(width, view.height));
}

// The unit back to its home place.
template <typename Preview> void reset(Preview& preview)
{
    auto* unit = preview.getUnit();
    if (unit == nullptr) {
        return;
    }
    const engine::Size view = preview.getViewSize();
    const float y = kUnitHomeBaseHeight + (view.height - kUnitHomeBaseHeight) * 0.5f - unit->getContentSize().height;
    unit->setPosition(engine::Vec2(view.width * 0.5f, y));
}

// One panel to the right (positive) or left (negative); no wrap-around, nothing while sliding.
template <typename Preview> void changeController(Preview& preview, int direction)
{
    engine::Layer* base = preview.getControllersBase();
    const float width = preview.getViewSize().width;
    if (direction == 0 || base == nullptr || width <= 0.0f || isControllersMoving(base)) {
        return;
    }
    const float x = base->getPositionX() + (direction > 0 ? -width : width);
    const int last = controllerCount(preview) - 1;
    if (x < -(width * static_cast<float>(last)) || x > 0.0f) {
        return;
    }
    runControllersMove(base, x, kPagingSeconds, true);
    if (auto* info = preview.getCommonInfo()) {
        int page = static_cast<int>(std::floor(std::fabs(x) / width));
        if (page < 0 || page > last || x == 0.0f) {
            page = 0;
        }
        info->updatePagingNavigation(page);
    }
}

template <typename Preview> void changeControllerByIndex(Preview& preview, int index)
{
    engine::Layer* base = preview.getControllersBase();
    const int count = controllerCount(preview);
    if (base == nullptr || index < 0 || index >= count || isControllersMoving(base)) {
        return;
    }
    const float width = preview.getViewSize().width;
    const float leftmost = -(static_cast<float>(count - 1) * width);
    const float x = std::clamp(-(static_cast<float>(index) * width), std::min(leftmost, 0.0f), 0.0f);
    if (x != base->getPositionX()) {
        runControllersMove(base, x, kPagingByIndexSeconds, false);
    }
}

// Shows the strip and the bar when hidden, hides them when shown. Scale rather than visibility:
// the hidden panels keep their state and their place in the strip.
template <typename Preview> void changeControllersVisible(Preview& preview)
{
    engine::Layer* base = preview.getControllersBase();
    auto* info = preview.getCommonInfo();
    if (base == nullptr || info == nullptr) {
        return;
    }
    const float scale = base->getScale() > 0.0f ? 0.0f : 1.0f;
    base->setScale(scale);
    info->setScale(scale);
}

template <typename Preview> void registerActionOfChangeControllersVisible(Preview& preview)
{
    TouchUtils* utils = preview.getTouchUtils();
    const double seconds = utils != nullptr ? utils->getLongTouchSeconds() : 1.0;
    preview.scheduleOnce([&preview](float dt) { preview.changeControllersVisible(dt); }, static_cast<float>(seconds),
                         Preview::kToggleControllersKey);
}

template <typename Preview> void removeActionOfChangeControllersVisible(Preview& preview)
{
    preview.unschedule(Preview::kToggleControllersKey);
}

// One finger on the unit grabs it; one finger beside it starts the long press.
template <typename Preview>
void touchesBegan(Preview& preview, const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    TouchUtils* utils = preview.getTouchUtils();
    if (utils == nullptr) {
        return;
    }
    utils->beganMultiTouch(touches, event);
    if (utils->getMultiTouchCount() != 1 || touches.empty()) {
        preview.removeActionOfChangeControllersVisible();
        return;
    }
    engine::Touch* touch = touches.front();
    auto* unit = preview.getUnit();
    if (unit != nullptr && unit->isContainsTouchPoint(touch)) {
        unit->setMoveEnabled(true);
        preview.setTouchIdForMoveUnit(touch->getID());
    } else {
        preview.registerActionOfChangeControllersVisible();
    }
}

// One finger drags the grabbed unit (and, once it moved as far as a tap may, ends the long
// press); two fingers pinch the unit in steps.
template <typename Preview>
void touchesMoved(Preview& preview, const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    TouchUtils* utils = preview.getTouchUtils();
    if (utils == nullptr) {
        return;
    }
    utils->movedMultiTouch(touches, event);
    auto* unit = preview.getUnit();
    if (touches.size() == 1 && utils->getMultiTouchCount() == 1) {
        engine::Touch* touch = touches.front();
        if (unit != nullptr && touch->getID() == preview.getTouchIdForMoveUnit()) {
            unit->traceTouchPoint(touch);
        }
        if (utils->isMovedDistance(touch, utils->getValidMoveDistanceAsTap())) {
            preview.removeActionOfChangeControllersVisible();
        }
    } else if (touches.size() == 2 && unit != nullptr) {
        const float delta = utils->getDeltaOfTwoTouchesDistance(touches);
        if (delta < 0.0f) {
            unit->scaleDown(kPinchStep);
        } else if (delta > 0.0f) {
            unit->scaleUp(kPinchStep);
        }
    }
}

// Ended and cancelled alike: the last finger up lets go of the unit; the long press ends.
template <typename Preview>
void touchesEnded(Preview& preview, const std::vector<engine::Touch*>& touches, engine::Event* event)
{
    if (TouchUtils* utils = preview.getTouchUtils()) {
        utils->endedMultiTouch(touches, event);
        auto* unit = preview.getUnit();
        if (utils->getMultiTouchCount() == 0 && unit != nullptr) {
            unit->setMoveEnabled(false);
        }
    }
    preview.removeActionOfChangeControllersVisible();
}

} // namespace motion_player
