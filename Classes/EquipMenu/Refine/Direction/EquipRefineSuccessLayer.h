#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include "engine/ui/Control.h"

#include <array>
#include <string>

class EquipRefineData;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The end of a successful refine: the equipment with its try number, its level cap, and its level
// and five stats before and after, each changed one with its gain; the "onCallbackUp" point of
// "start" clears the before texts of the changed values. Its "skip" button and taps jump to the
// end of "start", with the success sound.
class EquipRefineSuccessLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "EquipRefineSuccessLayer";
    static constexpr const char* kLayoutFile = "ccbi/equiprefine/EquipRefineSuccessLayer.ccbi";
    // The sound mapping number played when the end is reached by a skip.
    static constexpr int kSkipSoundMappingNo = 207;

    // The level and stat rows, in the layout's order; str is attack, recover recovery, agi speed.
    enum Row { kLv, kHp, kStr, kDef, kRecover, kAgi, kRowCount };
    // The four labels of a row.
    enum Column { kBefore, kAfter, kPlus, kUp, kColumnCount };

    ENGINE_CREATE_FUNC(EquipRefineSuccessLayer)

    ~EquipRefineSuccessLayer() override;

    // Null (with a log line) when the file does not load as this class.
    static EquipRefineSuccessLayer* createFromCcbi();
    // The member name of a row's label: "lvBeforeLabel" ... "agiUpLabel".
    static std::string labelName(Row row, Column column);

    // "equipSprite", "numSprite", "lvMaxLabel", the row labels and "skipButton".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The button "skip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onCallbackPlus" and "onCallbackUp".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    // The end of "start": the success sound after a skip; later skips do nothing. Then it goes up.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;
    using BattleResultLayoutLayer::completedAnimationSequenceNamed;

    // The texts and pictures from the running scene's record.
    void onEnter() override;

    // Empties the before label of every changed value.
    void onCallbackUp(engine::Node* node);
    // Nothing to do at that point of the timeline.
    void onCallbackPlus(engine::Node* node);
    // Jumps "start" to its end once, with the end texts shown and the skip button gone.
    void skip(engine::Ref* sender, engine::Control::EventType event);

    bool isSkipped() const { return _skipped; }

    engine::Sprite* getEquipSprite() const { return _equipSprite; }
    void setEquipSprite(engine::Sprite* sprite);
    engine::Sprite* getNumSprite() const { return _numSprite; }
    void setNumSprite(engine::Sprite* sprite);
    engine::Label* getLvMaxLabel() const { return _lvMaxLabel; }
    void setLvMaxLabel(engine::Label* label);
    engine::Label* getLabel(Row row, Column column) const { return _labels[row][column]; }
    void setLabel(Row row, Column column, engine::Label* label);
    engine::ControlButton* getSkipButton() const { return _skipButton; }
    void setSkipButton(engine::ControlButton* button);

    std::string getDumpClassName() const override { return "EquipRefineSuccessLayer"; }

private:
    // The before and after values of a row, from the record.
    static std::pair<int, int> valuesOf(const EquipRefineData& data, Row row);

    bool _skipped = false;
    engine::Sprite* _equipSprite = nullptr;
    engine::Sprite* _numSprite = nullptr;
    engine::Label* _lvMaxLabel = nullptr;
    std::array<std::array<engine::Label*, kColumnCount>, kRowCount> _labels{};
    engine::ControlButton* _skipButton = nullptr;
};
