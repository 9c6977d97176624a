/*
 * Adapts the engine button's zoom, release, touch swallowing and custom properties. The scale
 * recorded in onEnter, or given later to setOriginalScale, is the base of the zooms that
 * setHighlighted starts. onTouchEnded picks by distance between the engine's release and a quiet
 * one, which also goes through setHighlighted so that the button shrinks back.
 */
#include "Core/Widget/KWControlButton.h"

#include "engine/actions/ScaleTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scale9Sprite.h"

void KWControlButton::onEnter()
{
    engine::ControlButton::onEnter();
    _originalScale = engine::Vec2(getScaleX(), getScaleY());
}

// Changes only the base of later zooms: the button keeps its present scale until setHighlighted
// next runs, and entering the stage overwrites the value.
void KWControlButton::setOriginalScale(float scaleX, float scaleY)
{
    _originalScale = engine::Vec2(scaleX, scaleY);
}

void KWControlButton::setHighlighted(bool highlighted)
{
    // The engine button's own override would zoom to an absolute scale; only the control's
    // state handling is wanted here.
    engine::Control::setHighlighted(highlighted);
    // A zoom still under way is stopped first; otherwise a quick press and release would leave two
    // scale actions pulling against each other.
    stopActionByTag(ZOOM_ACTION_TAG);
    needsLayout();
    if (!getZoomOnTouchDown()) {
        return;
    }
    // With an original scale of 0.5 a highlight zooms to 0.55 and its end returns to 0.5; a
    // disabled or selected button goes to 0.5 in both cases.
    const float zoom = highlighted && isEnabled() && !isSelected() ? kHighlightZoom : 1.0f;
    engine::Action* action = engine::ScaleTo::create(ZOOM_DURATION, _originalScale.x * zoom, _originalScale.y * zoom);
    if (action) {
        action->setTag(ZOOM_ACTION_TAG);
        runAction(action);
    }
}

void KWControlButton::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!isMovedDistance(touch, _validMoveDistanceAsTap)) {
        engine::ControlButton::onTouchEnded(touch, event);
        return;
    }
    if (!_isPushed) {
        return;
    }
    _isPushed = false;
    setHighlighted(false);
}

bool KWControlButton::isMovedDistance(const engine::Touch* touch, float limit) const
{
    if (!touch) {
        return false;
    }
    // The limit itself counts as moved, so a limit of 0 turns every release into a drag.
    return touch->getLocation().distance(touch->getStartLocation()) >= limit;
}

void KWControlButton::setSwallowsTouches(bool swallows)
{
    setTouchEnabled(false);
    getEventDispatcher()->removeEventListenersForTarget(this);
    // Set while touch is off, so that the listener made on enabling touch again is the one that
    // gets the new setting.
    engine::ControlButton::setSwallowsTouches(swallows);
    setTouchEnabled(true);
}

bool KWControlButton::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    (void)target;
    (void)memberName;
    (void)node;
    return false;
}

bool KWControlButton::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value)
{
    if (auto* button = dynamic_cast<KWControlButton*>(target)) {
        // Stored on the target, which need not be this button.
        button->addProperty(name, value);
    }
    return false;
}

void KWControlButton::setBackgroundSpriteForStates(engine::ControlButton* button, const std::string& file, State states)
{
    if (!button) {
        return;
    }
    // Doubling the bit walks the flags from NORMAL up to SELECTED; a state whose sprite cannot be
    // made keeps its background.
    for (int bit = static_cast<int>(State::NORMAL); bit <= static_cast<int>(State::SELECTED); bit <<= 1) {
        const auto state = static_cast<State>(bit);
        if (!engine::hasFlag(states, state)) {
            continue;
        }
        // Each state gets a sprite of its own, so changing one state's look leaves the others.
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(file)) {
            button->setBackgroundSpriteForState(sprite, state);
        }
    }
}
