#pragma once

#include "Core/Layout/CustomPropertyHandler.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/ui/ControlButton.h"

#include <string>

// The engine's control button as the game's layout files place it:
// - a press whose finger moved the valid tap distance (1000 points unless set) from where it went
//   down is released silently, without any touch-up event, so a drag that began on a button
//   (scrolling a list, say) does not press it;
// - its touch-down zoom is relative to the scale it entered the stage with, not to 1;
// - it keeps the custom properties its layout file gives it, for the screen to read back.
class KWControlButton : public engine::ControlButton,
                        public engine::MemberVariableAssigner,
                        public CCCB::CustomPropertyHandler {
public:
    static constexpr float kDefaultValidMoveDistanceAsTap = 1000.0f;
    // The scale while highlighted, relative to the original scale.
    static constexpr float kHighlightZoom = 1.1f;

    ENGINE_CREATE_FUNC(KWControlButton)

    KWControlButton() = default;

    // Takes the current scale as the original scale.
    void onEnter() override;
    void setHighlighted(bool highlighted) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Drops every listener of the button and registers a new touch listener with that swallowing.
    void setSwallowsTouches(bool swallows) override;

    // Whether the touch is at least `limit` points (in a straight line) from where it went down;
    // false for a null touch.
    bool isMovedDistance(const engine::Touch* touch, float limit) const;

    // Declines every member: a button binds none.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Keeps the property when the target is a KWControlButton, and still answers false so the
    // reader's own assigner hears it too.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

    virtual void setOriginalScale(float scaleX, float scaleY);
    // (x scale, y scale); zero until the button first enters the stage.
    virtual engine::Vec2 getOriginalScale() const { return _originalScale; }
    virtual float getValidMoveDistanceAsTap() const { return _validMoveDistanceAsTap; }
    virtual void setValidMoveDistanceAsTap(float distance) { _validMoveDistanceAsTap = distance; }

    // Gives the button, for each state in `states` (flags may be or-ed), a nine-slice background
    // of the picture. Nothing for a null button or no states.
    static void setBackgroundSpriteForStates(engine::ControlButton* button, const std::string& file, State states);

    std::string getDumpClassName() const override { return "KWControlButton"; }

private:
    engine::Vec2 _originalScale;
    float _validMoveDistanceAsTap = kDefaultValidMoveDistanceAsTap;
};
