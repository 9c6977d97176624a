#pragma once

#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BattleResultData.h"

#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The pop-up of a unit new to the player: its picture, name, up to five rarity stars, parameters,
// commands, leader skill and description. Its button plays the decide sound.
class BRUnitDetailLayer : public BRDetailLayer {
public:
    static constexpr const char* kLoaderName = "BRUnitDetailLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRUnitDetailLayer.ccbi";
    static constexpr int kStarCount = 5;
    static constexpr int kCommandCount = 4;

    ENGINE_CREATE_FUNC(BRUnitDetailLayer)

    ~BRUnitDetailLayer() override;

    // The pop-up read from its layout, showing the record; null (with a log line) when the file
    // cannot be read.
    static BRUnitDetailLayer* createFromCcbiWithData(const BattleResultData::unitData& data);

    // "onPressButtonToUnitDetail".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onEnter() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToUnitDetail(engine::Ref* sender, engine::Control::EventType event);

    const BattleResultData::unitData& getUnitData() const { return _data; }
    void setUnitData(const BattleResultData::unitData& data) { _data = data; }

    engine::Sprite* getSprite() const { return _sprite; }
    engine::Label* getStar(int k) const { return k >= 0 && k < kStarCount ? _rareStars[k] : nullptr; }
    engine::Label* getLevelLabel() const { return _level; }

private:
    BattleResultData::unitData _data;
    engine::Sprite* _sprite = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _rareStars[kStarCount] = {};
    engine::Label* _level = nullptr;
    engine::Label* _hp = nullptr;
    engine::Label* _atk = nullptr;
    engine::Label* _def = nullptr;
    engine::Label* _cost = nullptr;
    engine::Label* _heal = nullptr;
    engine::Label* _spd = nullptr;
    engine::Label* _commandNames[kCommandCount] = {};
    engine::Label* _skillName = nullptr;
    engine::Label* _detail = nullptr;
};
