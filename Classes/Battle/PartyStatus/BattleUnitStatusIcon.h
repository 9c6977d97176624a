#pragma once

#include "Core/Touch/NodeTouchListener.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class Atlas;
class RenderTexture;
class SkeletonData;
} // namespace engine

class BattleCharacter;

namespace engine {
class Event;
class Touch;
} // namespace engine

// A unit's square face icon in its status panel: the card picture cropped to the face and framed
// by the unit's attribute, its place in the AT order as a number, and a blue mark while the player
// aims the party at the unit. A tap on it makes the unit the party's target. The bench row uses it
// for display only.
class BattleUnitStatusIcon : public engine::Layer {
public:
    enum Status : int {
        STATUS_NONE = 0,
        STATUS_ENTERED_STAGE = 1,
        STATUS_DROPPED_OUT = 2,
    };

    static constexpr int kTagTargetingAction = 100;
    static constexpr int kZPicture = 1;
    static constexpr int kZTargetingMark = 2;
    static constexpr int kFallbackCardID = 30092;
    static constexpr float kUpdateInterval = 0.1f;
    static constexpr const char* kTapSound = "sounds/web/se/dec.mp3";

    // Null when the icon cannot be made.
    static BattleUnitStatusIcon* createWithRect(const engine::Rect& rect);

    bool init() override { return engine::Layer::init(); }
    // Placed at the rectangle's origin (its centre, anchor honoured) with the rectangle's size.
    virtual bool initWithRect(const engine::Rect& rect);
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual bool getUpdateEnable() const { return _updateEnable; }
    virtual void setUpdateEnable(bool enable) { _updateEnable = enable; }
    // The AT order number; the panel places it.
    virtual engine::Sprite* getNumberIcon() const { return _numberIcon.get(); }
    virtual int getATOrder() const { return _atOrder; }
    virtual void setATOrder(int order) { _atOrder = order; }
    virtual Status getStatus() const { return _status; }
    virtual void setStatus(Status status) { _status = status; }

    // Only a unit on the field gets its picture, mark and number, shrunk to nothing until it
    // enters, and the 0.1-second update.
    void setupWithCharacter(BattleCharacter* character);
    // The picture alone (none without a character); no mark, number, taps or updates.
    void setupForDisplayOnly(BattleCharacter* character);
    void updateNumberIcon(BattleCharacter* character);
    void updateTargetingMark(BattleCharacter* unit);
    void setTargetingMarkEnable(bool enable);
    void setupTargetingMark();
    // Grows in after the delay when it was shrunk.
    void enterBattle(float delay, int tag);
    engine::Sprite* getTargetingMark() const { return _targetingMark.get(); }
    // The face picture drawn into the icon; null before one was made.
    engine::Sprite* getPictureSprite() const { return _pictureSprite.get(); }

    // The framed face of the unit drawn from its icon skeleton (in its set-up pose, feet at the
    // bottom middle) into one picture of `size`; null when the skeleton or its atlas is missing.
    static engine::RenderTexture* renderSkeletonIcon(const engine::Size& size, int attribute,
                                                     std::shared_ptr<const engine::SkeletonData> skeleton,
                                                     std::shared_ptr<const engine::Atlas> atlas);

    // Of a picture of `picture` size shown at `scale` with its face `offset`, the rectangle that
    // fills an icon of `icon` size less a 5-point margin on each side.
    static engine::Rect faceCropRect(const engine::Size& icon, const engine::Size& picture, const engine::Vec2& scale,
                                     const engine::Vec2& offset);

    // Every 0.1 s while the icon has a unit and updates are on; otherwise it stops itself.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    std::string getDumpClassName() const override { return "BattleUnitStatusIcon"; }

    ~BattleUnitStatusIcon() override;

private:
    BattleCharacter* character() const;
    void setupCharacterBySprite(BattleCharacter* character);
    // The framed face of the card drawn into one picture; null when no card picture loads.
    engine::Sprite* createIconSprite(const engine::Size& size, int attribute, int cardID, int attackType);
    // The frame's background, the picture and the attribute frame drawn in that order into one
    // picture of `size`; null when no picture can be made.
    static engine::RenderTexture* renderFramed(const engine::Size& size, int attribute, engine::Node* picture);
    void scheduleIconUpdate();
    void registerTouchEvent();
    void removeTouchEvent();

    unsigned int _characterNumber = 0;
    bool _updateEnable = false;
    engine::RefPtr<engine::Sprite> _numberIcon;
    int _atOrder = -1;
    Status _status = STATUS_NONE;
    engine::RefPtr<engine::Sprite> _targetingMark;
    engine::RefPtr<engine::Sprite> _pictureSprite;
    NodeTouchListener _touchListener;
};
