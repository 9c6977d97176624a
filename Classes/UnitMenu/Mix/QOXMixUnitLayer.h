#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Core/Widget/KWLabelDecorator.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

class QOXMixUnitLayerObserver;
class QOXUnit;

// The base unit's panel on the training confirmation: its icon, one line of coloured runs with
// level, level change, cap and name, the five stats and the skill level, the experience still
// needed, and a gauge whose "after" bar grows, frame by frame, from the fill before training to
// the fill after it. Taps on the icon and on the skill-level button go to the observer.
class QOXMixUnitLayer : public CCBCustomLayer,
                        public engine::MemberVariableAssigner,
                        public engine::SelectorResolver,
                        public QOXUnitIconObserver {
public:
    using Runs = std::vector<KWLabelDecorator::LabelElement>;

    static constexpr const char* kLoaderName = "QOXMixUnitLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitmix/QOXMixUnitLayer.ccbi";
    // The colour of what the training changes in the level line.
    static constexpr engine::Color3B kAfterColor{0, 251, 255};
    // The gauge frame is wider than the bars' full length by its two borders.
    static constexpr float kGaugeFrameBorder = 8.0f;
    // The after bar grows at this many points a second...
    static constexpr float kGaugeBaseSpeed = 60.0f;
    // ...plus this many points a second per full gauge still to go.
    static constexpr float kGaugeCatchUpSpeed = 250.0f;

    ENGINE_CREATE_FUNC(QOXMixUnitLayer)

    QOXMixUnitLayer() = default;
    ~QOXMixUnitLayer() override;

    // The panel read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXMixUnitLayer* createFromCcbi();

    bool init() override;
    // Nothing to do once the file is read; kept so the panel is set up as every layout-backed layer.
    void initAtLoaded() {}

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The panel has no menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfSLvButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    QOXUnitIcon* unitIconToCreation() override;
    float getDurationOfBottomInfoAnimation() override { return 3.0f; }
    // The observer hears of the tapped icon.
    void tappedIcon(QOXUnitIcon* icon) override;
    void doubleTappedIcon(QOXUnitIcon* /*icon*/) override {}
    void longTappedIcon(QOXUnitIcon* /*icon*/) override {}

    virtual QOXMixUnitLayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMixUnitLayerObserver* observer) { _observer = observer; }

    void actionOfSLvButton(engine::Ref* sender);

    // Draws the unit as it will be after training: its level afterLevel, its cap afterMaxLevel (with
    // limit break integration), the gauge from beforeExpPer to afterExpPer percent. Nothing for null.
    void update(QOXUnit* unit, int afterLevel, int afterMaxLevel, int beforeExpPer, int afterExpPer,
                bool limitBreakIntegration);
    // A new icon of the unit in the unit node, never with the leader mark.
    void updateIcon(QOXUnit* unit);
    // The five owned stats, the skill level, and the skill block only for a unit with a skill.
    void updateParamater(QOXUnit* unit);
    // The level line: level, its change, cap and name.
    void updateTopInfo(QOXUnit* unit, int afterLevel);
    // The level line when training may raise the cap: level and cap with their changes, no name.
    void updateTopInfoName(QOXUnit* unit, int afterLevel, int afterMaxLevel);
    // "Lv.MAX" in red at the cap, nothing while the training raises the level, else the owned rest.
    void updateExpRest(QOXUnit* unit, int afterLevel);
    // Both bars at the fill before; the after bar then grows to the fill after.
    void updateExpGauge(QOXUnit* unit, int beforePer, int afterPer);
    // Starts growing the after bar towards target (a bar length in points).
    void playExpGaugeAnimation(float target);
    // One frame of the growth.
    void updateExpGaugeAnimation(float dt);
    // The after bar at its target and no more frames.
    void stopExpGaugeAnimation();
    bool isExpGaugeAnimating() const { return _gaugeAnimating; }
    float getExpGaugeTarget() const { return _gaugeTarget; }

    // The runs of the level line, as updateTopInfo and updateTopInfoName draw them.
    static Runs makeTopInfoRuns(const QOXUnit& unit, int afterLevel);
    static Runs makeTopInfoNameRuns(const QOXUnit& unit, int afterLevel, int afterMaxLevel);

    engine::Node* getUnitNode() const { return _unitNode.get(); }
    CCBLabelTTFSharpShadow* getTopInfoLabel() const { return _topInfoLabel.get(); }
    CCBLabelTTFSharpShadow* getRestExpLabel() const { return _restExpLabel.get(); }
    CCBLabelTTFSharpShadow* getHpLabel() const { return _hpLabel.get(); }
    CCBLabelTTFSharpShadow* getAtkLabel() const { return _atkLabel.get(); }
    CCBLabelTTFSharpShadow* getDefLabel() const { return _defLabel.get(); }
    CCBLabelTTFSharpShadow* getHealLabel() const { return _healLabel.get(); }
    CCBLabelTTFSharpShadow* getSpdLabel() const { return _spdLabel.get(); }
    CCBLabelTTFSharpShadow* getSLvLabel() const { return _sLvLabel.get(); }
    CCBLabelTTFSharpShadow* getSLvMaxLabel() const { return _sLvMaxLabel.get(); }
    engine::Node* getSLvNode() const { return _sLvNode.get(); }
    engine::Sprite* getGaugeFrameSprite() const { return _gaugeFrameSprite.get(); }
    engine::Sprite* getGaugeBarBeforeSprite() const { return _gaugeBarBeforeSprite.get(); }
    engine::Sprite* getGaugeBarAfterSprite() const { return _gaugeBarAfterSprite.get(); }

    std::string getDumpClassName() const override { return "QOXMixUnitLayer"; }

private:
    // The runs drawn into the top info label in place of its own text.
    void drawTopInfo(const Runs& runs);
    // The bars' full length: the frame's width less its borders, 0 without a frame.
    float getGaugeFullWidth() const;

    QOXMixUnitLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _topInfoLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _restExpLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _hpLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _atkLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _defLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _healLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _spdLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _sLvLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _sLvMaxLabel;
    engine::RefPtr<engine::Node> _sLvNode;
    engine::RefPtr<engine::Sprite> _gaugeFrameSprite;
    engine::RefPtr<engine::Sprite> _gaugeBarBeforeSprite;
    engine::RefPtr<engine::Sprite> _gaugeBarAfterSprite;
    float _gaugeTarget = 0.0f;
    bool _gaugeAnimating = false;
};
