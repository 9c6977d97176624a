#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Touch/NodeTouchListener.h"
#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class MBFloorCcbObserver;
class MBFloorData;

namespace engine {
class Event;
class Touch;
} // namespace engine

// One floor of the tower as its layout file draws it: the floor's name, background colour and
// clear reward, and the layers that tell a cleared, a locked and a not yet open floor. A tap that
// starts inside the layout's "TouchLayer" and stays inside it goes to the observer; the touches
// are never swallowed, so the tower's table still scrolls under the finger.
class MBFloorCcb : public CCBCustomLayer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "MBFloorCcb";
    static constexpr const char* kShadowLabelLoaderName = "CCBLabelTTFSharpShadow";
    static constexpr const char* kDefaultLayoutFile = "ccbi/manyBattle/MBFloorEnemy.ccbi";
    // A finger that moved this far is scrolling the tower, not tapping the floor.
    static constexpr float kTapDistance = 40.0f;

    ENGINE_CREATE_FUNC(MBFloorCcb)

    MBFloorCcb() = default;
    ~MBFloorCcb() override;

    // The floor layout read from the file (an empty name reads the plain enemy floor); null, with
    // a log line, when the file does not build or its root is of another class.
    static MBFloorCcb* createFromCcbi(const std::string& file);

    bool init() override;
    // Makes the tap detector and adds the (not swallowing) touch listener.
    void onEnter() override;
    // Takes the touch listener off.
    void onExit() override;

    // Draws the floor: background, name, reward, cleared, locked and not-open marks. A null
    // record changes nothing.
    void setup(MBFloorData* floor);
    void updateBG(MBFloorData* floor);
    void updateFloorTitle(MBFloorData* floor);
    void updateFloorNumber(MBFloorData* floor);
    void updateReward(MBFloorData* floor);
    void updateClearInfo(MBFloorData* floor);
    void updateLockInfo(MBFloorData* floor);
    void updateNotOpenMessage(MBFloorData* floor);

    // A touch counts only when it begins inside the touch layer.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Leaving the touch layer cancels the tap.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // "TitleLabel", "NumberLabel", "RewardSprite", "RewardLabel", "BGLayerColor", "ClearedLayer",
    // "LockedLayer", "TouchLayer", "NotOpenMessageNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The layout has no buttons: nothing is resolved.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained.
    virtual MBFloorCcbObserver* getObserver() const { return _observer; }
    virtual void setObserver(MBFloorCcbObserver* observer) { _observer = observer; }
    // Null before the layout first entered the stage.
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    // A touch that began inside the touch layer is under way.
    virtual bool getSelectionFlag() const { return _selectionFlag; }

    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    engine::Label* getNumberLabel() const { return _numberLabel.get(); }
    engine::Sprite* getRewardSprite() const { return _rewardSprite.get(); }
    CCBLabelTTFSharpShadow* getRewardLabel() const { return _rewardLabel.get(); }
    engine::LayerColor* getBGLayerColor() const { return _bgLayerColor.get(); }
    engine::Layer* getClearedLayer() const { return _clearedLayer.get(); }
    engine::Layer* getLockedLayer() const { return _lockedLayer.get(); }
    engine::Layer* getTouchLayer() const { return _touchLayer.get(); }
    engine::Node* getNotOpenMessageNode() const { return _notOpenMessageNode.get(); }

    std::string getDumpClassName() const override { return "MBFloorCcb"; }

private:
    // Whether the touch lies inside the touch layer's own rectangle; false without a touch layer.
    bool isInsideTouchLayer(const engine::Touch* touch) const;

    MBFloorCcbObserver* _observer = nullptr;
    engine::RefPtr<TouchUtils> _touchUtils;
    NodeTouchListener _touchListener;
    bool _selectionFlag = false;

    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _numberLabel;
    engine::RefPtr<engine::Sprite> _rewardSprite;
    engine::RefPtr<CCBLabelTTFSharpShadow> _rewardLabel;
    engine::RefPtr<engine::LayerColor> _bgLayerColor;
    engine::RefPtr<engine::Layer> _clearedLayer;
    engine::RefPtr<engine::Layer> _lockedLayer;
    engine::RefPtr<engine::Layer> _touchLayer;
    engine::RefPtr<engine::Node> _notOpenMessageNode;
};
