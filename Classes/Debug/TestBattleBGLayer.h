#pragma once

#include "Battle/Stage/BattleBGLayer.h"
#include "Battle/Stage/BattleStageEffectLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Widget/LayerSlideContainer.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/ControlSwitch.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

class BattleLayer;
class BattleLayerEffect;

namespace engine {
class Dictionary;
} // namespace engine

// The battle background test's screen: the battle's background, two stage-effect layers and a
// sample unit picture where the battle layer shows them, and three control pages where its party
// panel is (background, shake, stage effect). No battle runs; the controls act on the background
// and the effect layers at once.
class TestBattleBGLayer : public KWLayer, public engine::EditBoxDelegate {
public:
    enum Tag : int {
        kTagScrollSwitch = 100,
        kTagDirectionSwitch = 101,
        kTagBackGroundIdBox = 102,
        kTagSpeedSlider = 103,
        kTagSpeedLabel = 104,
        kTagFastMode = 105,
        kTagNormalMode = 106,
        kTagShake = 107,
        kTagShakeCountSlider = 108,
        kTagShakeRadiusSlider = 109,
        kTagShakeSpeedSlider = 110,
        kTagShakeScaleSlider = 111,
        kTagEffectFileBox = 112,
        kTagAddFront = 113,
        kTagAddBack = 114,
        kTagRemoveFront = 115,
        kTagRemoveBack = 116,
        kTagStart = 117,
        kTagScroll = 118,
        kTagFinish = 119,
        kTagUnitSpriteVisible = 120,
        kTagSlideLeft = 121,
        kTagSlideRight = 122,
        kTagBack = 123,
    };
    static constexpr int kFirstBackGroundId = 101;
    static constexpr int kUnitPictureId = 50615;
    static constexpr int kTestBattleMenuPage = 16;

    ENGINE_CREATE_FUNC(TestBattleBGLayer)
    ~TestBattleBGLayer() override;

    // Background 101, the speed slider's handler once, the normal play speed and no busy indicator.
    void onEnter() override;

    // The box's title shows the text; the background id box then changes the background to it.
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    virtual LayerSlideContainer* getSlideContainer() const { return _slideContainer.get(); }
    virtual BattleBGLayer* getBattleBGLayer() const { return _battleBGLayer.get(); }
    virtual TestBattleEditBox* getTextEditBox() const { return _textEditBox.get(); }
    virtual engine::ControlSwitch* getScrollSwitch() const { return _scrollSwitch.get(); }
    virtual engine::ControlSwitch* getDirectionSwitch() const { return _directionSwitch.get(); }
    virtual engine::ControlSlider* getSpeedSlider() const { return _speedSlider.get(); }
    virtual engine::Label* getSpeedLabel() const { return _speedLabel.get(); }
    virtual engine::Label* getShakeCountLabel() const { return _shakeCountLabel.get(); }
    virtual engine::Label* getShakeRadiusLabel() const { return _shakeRadiusLabel.get(); }
    virtual engine::Label* getShakeSpeedLabel() const { return _shakeSpeedLabel.get(); }
    virtual engine::Label* getShakeScaleLabel() const { return _shakeScaleLabel.get(); }
    virtual TestBattleEditBox* getTextEditBoxStageEffect() const { return _textEditBoxStageEffect.get(); }
    virtual BattleStageEffectLayer* getStageBackEffectLayer() const { return _stageBackEffectLayer.get(); }
    virtual BattleStageEffectLayer* getStageFrontEffectLayer() const { return _stageFrontEffectLayer.get(); }
    virtual engine::Sprite* getUnitSprite() const { return _unitSprite.get(); }

    // The layer on the template's geometry: its size, the background, effect layers and unit
    // picture on the stage container, the header on the AT container, the control pages of the
    // party status container's size, and the page buttons. A missing container leaves its part out.
    void setupWithBattleLayer(BattleLayer* battleLayer);
    // The background of the id (passed on unchecked) and the scroll switch off.
    void changeBackGroundByID(int id);

    void addStageEffect(const std::string& name, const std::string& layerName);
    // Null for no names or no layer name.
    engine::Array* createStageEffectsData(const std::vector<std::string>& names, const std::string& layerName);
    BattleLayerEffect* createStageEffect(engine::Dictionary* data);
    void playStageEffects(engine::Array* effects);
    // Every layout effect among the node's children runs the timeline.
    void playTimeLine(engine::Node* node, const std::string& timeline);

    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfSlider(engine::Ref* sender, engine::Control::EventType event);
    void actionOfSwitch(engine::Ref* sender, engine::Control::EventType event);

    // What the next "Shake" passes to the background.
    const BattleBGLayer::shake_config& getShakeConfig() const { return _shakeConfig; }

    std::string getDumpClassName() const override { return "TestBattleBGLayer"; }

private:
    // An empty control page of that size; null when it cannot be made.
    static engine::Layer* createPage(const engine::Size& size);
    engine::Layer* createBackGroundPage(const engine::Size& size);
    engine::Layer* createShakePage(const engine::Size& size);
    engine::Layer* createStageEffectPage(const engine::Size& size);
    engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Vec2& position);
    engine::ControlButton* addButton(engine::Node* parent, const char* title, int tag, const engine::Vec2& position,
                                     const engine::Size& size);
    engine::ControlSlider* addSlider(engine::Node* parent, float minimum, float maximum, float value, int tag,
                                     const engine::Vec2& position, const engine::Size& size);
    engine::ControlSwitch* addSwitch(engine::Node* parent, const char* onTitle, const char* offTitle, int tag,
                                     const engine::Vec2& position);
    TestBattleEditBox* addEditBox(engine::Node* parent, const char* placeholder, int tag, const engine::Size& pageSize);
    // The speed slider's value, reversed while the direction switch is on.
    float directedSpeed() const;
    void removeStageEffects(BattleStageEffectLayer* layer);
    void playStageTimeLine(const std::string& timeline);

    engine::RefPtr<LayerSlideContainer> _slideContainer;
    engine::RefPtr<BattleBGLayer> _battleBGLayer;
    engine::RefPtr<TestBattleEditBox> _textEditBox;
    engine::RefPtr<engine::ControlSwitch> _scrollSwitch;
    engine::RefPtr<engine::ControlSwitch> _directionSwitch;
    engine::RefPtr<engine::ControlSlider> _speedSlider;
    engine::RefPtr<engine::Label> _speedLabel;
    engine::RefPtr<engine::Label> _shakeCountLabel;
    engine::RefPtr<engine::Label> _shakeRadiusLabel;
    engine::RefPtr<engine::Label> _shakeSpeedLabel;
    engine::RefPtr<engine::Label> _shakeScaleLabel;
    engine::RefPtr<TestBattleEditBox> _textEditBoxStageEffect;
    engine::RefPtr<BattleStageEffectLayer> _stageBackEffectLayer;
    engine::RefPtr<BattleStageEffectLayer> _stageFrontEffectLayer;
    engine::RefPtr<engine::Sprite> _unitSprite;
    BattleBGLayer::shake_config _shakeConfig{10, 0, 20.0f, 0.1f, 1.04f, 0.0f};
};
