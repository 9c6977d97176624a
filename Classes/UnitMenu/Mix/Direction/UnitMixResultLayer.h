#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilderDelegate.h"
#include "UnitMenu/Mix/Direction/UnitMixData.h"

#include <array>
#include <string>

class KWSpriteGaugeOfCocosBuilder;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The second half of a training's direction: the unit with its level, skill level, level cap and
// five values before the training, an experience gauge filled band by band, a timeline and new
// labels at every level-up, skill-level rise and cap rise, then the final values with their rises
// and a looping timeline. Its timelines' ends and the gauge's notices drive it; every completion
// also goes up to the contents layer, which waits for the loop.
class UnitMixResultLayer : public BattleResultLayoutLayer, public KWSpriteGaugeOfCocosBuilderDelegate {
public:
    static constexpr const char* kLoaderName = "UnitMixResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/unitmix/UnitMixResultLayer.ccbi";
    static constexpr const char* kCirclePicture = "phtml/img/swf/unitmix/magic_circle.png";
    static constexpr const char* kGreatSuccessPicture = "phtml/img/swf/unitmix/txt_success2.png";
    static constexpr int kRiseSound = 203;
    static constexpr float kSecondsPerBand = 0.5f;
    static constexpr float kCircleTurnSeconds = 3.0f;

    // The bound labels, in the layout's member order.
    enum LabelId : int {
        LV_MAX_BEFORE, LV_MAX_AFTER, LV_MAX_PLUS, LV_MAX_UP,
        LV_BEFORE, LV_AFTER, LV_PLUS, LV_UP,
        SKILL_LV_MAX, SKILL_LV_BEFORE, SKILL_LV_AFTER, SKILL_LV_PLUS, SKILL_LV_UP,
        HP_BEFORE, HP_AFTER, HP_PLUS, HP_UP,
        STR_BEFORE, STR_AFTER, STR_PLUS, STR_UP,
        DEF_BEFORE, DEF_AFTER, DEF_PLUS, DEF_UP,
        RECOVER_BEFORE, RECOVER_AFTER, RECOVER_PLUS, RECOVER_UP,
        AGI_BEFORE, AGI_AFTER, AGI_PLUS, AGI_UP,
        LABEL_COUNT
    };
    // The member name of each label.
    static const std::array<const char*, LABEL_COUNT> kLabelNames;

    ENGINE_CREATE_FUNC(UnitMixResultLayer)

    ~UnitMixResultLayer() override;

    // Read with this class's loader and the gauge's registered for the read only; null (with a
    // log line) when the file does not load as this class.
    static UnitMixResultLayer* createFromCcbi();

    // "onCircleStart", "onCallbackSkillPlus", "onCallbackUp" and "onCallbackLvMaxPlus".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The background and circle beside it, the pictures, the gauge, the labels before, then "start"
    // (or "start_failed").
    void onEnter() override;
    // Lets go of the gauge's notices, then the layout layer's exit.
    void onExit() override;

    void onGaugeMax() override;
    void onGaugeAnimationEnd() override;

    // Jumps to the final state: the gauge at its end, "loop" (or "loop_failed"), the final labels.
    void updateFinishLoop();
    // The final labels (also a timeline callback).
    void onCallbackUp();

    engine::Label* getLabel(LabelId id) const { return _labels[static_cast<std::size_t>(id)]; }
    engine::Node* getBgNode() const { return _bgNode; }
    engine::Node* getCircleNode() const { return _circleNode; }
    engine::Sprite* getUnitSprite() const { return _unitSprite; }
    engine::Sprite* getUnitEffectSprite() const { return _unitEffectSprite; }
    engine::Sprite* getSuccessSprite() const { return _successSprite; }
    engine::Sprite* getLvMaxSprite() const { return _lvMaxSprite; }
    KWSpriteGaugeOfCocosBuilder* getExpBar() const { return _expBar; }
    engine::Node* getParentBgNode() const { return _parentBgNode; }
    engine::Node* getParentCircleNode() const { return _parentCircleNode; }
    int getLevelUpsShown() const { return _levelUpsShown; }
    int getSkillUpsShown() const { return _skillUpsShown; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    static const UnitMixData* data();
    static UnitMixData::lvData entryOf(const UnitMixData& data, int level);

    void setupParentBG(const UnitMixData& data);
    void setupParentCircle();
    engine::Node* addParentNode(engine::Node* marker, int zOrder);
    void setupUnitImage(const UnitMixData& data);
    void setupExpBar(const UnitMixData& data);
    void setupSuccessImage(const UnitMixData& data);
    void switchVisibleOnWhetherLevelMax(const UnitMixData::lvData& entry);
    void setStringOnBeforeLvLabels(const UnitMixData& data);
    void setStringOnBeforeParamLabels(const UnitMixData::lvData& entry);
    void setEmptyOnPlusLabels();
    void updateLevelupData(const UnitMixData::lvData& entry);
    void updateSkillupData(int skillLevel);
    void updateLevelMaxUpData(int cap);
    void nextRise(const UnitMixData::lvData& entry);
    void changeLvMax();
    void runGauge();
    void onCircleStart();
    void onCallbackSkillPlus();
    void onCallbackLvMaxPlus();

    void setText(LabelId id, const std::string& text);
    void setNumber(LabelId id, int value);
    void setRise(LabelId id, int rise);
    static void playRiseSound();

    std::array<engine::Label*, LABEL_COUNT> _labels{};
    engine::Node* _bgNode = nullptr;
    engine::Node* _circleNode = nullptr;
    engine::Sprite* _unitSprite = nullptr;
    engine::Sprite* _unitEffectSprite = nullptr;
    engine::Sprite* _successSprite = nullptr;
    engine::Sprite* _lvMaxSprite = nullptr;
    KWSpriteGaugeOfCocosBuilder* _expBar = nullptr;
    engine::Node* _parentBgNode = nullptr;
    engine::Node* _parentCircleNode = nullptr;
    int _levelUpsShown = 0;
    int _skillUpsShown = 0;
};
