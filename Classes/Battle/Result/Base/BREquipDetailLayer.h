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

// The pop-up of an equipment new to the player: its picture, name, up to seven rarity stars,
// parameters and description (no level, though the record has one). Its button makes no sound.
class BREquipDetailLayer : public BRDetailLayer {
public:
    static constexpr const char* kLoaderName = "BREquipDetailLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BREquipDetailLayer.ccbi";
    static constexpr const char* kPictureFolder = "phtml/sp/image/eq/ss/";
    static constexpr int kStarCount = 7;

    ENGINE_CREATE_FUNC(BREquipDetailLayer)

    ~BREquipDetailLayer() override;

    // The pop-up read from its layout, showing the record; null (with a log line) when the file
    // cannot be read.
    static BREquipDetailLayer* createFromCcbiWithData(const BattleResultData::equipData& data);

    // "onPressButtonToEquipDetail".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    void onEnter() override;

    // "taskEnd" (once), without a sound.
    void onPressButtonToEquipDetail(engine::Ref* sender, engine::Control::EventType event);

    const BattleResultData::equipData& getEquipData() const { return _data; }
    void setEquipData(const BattleResultData::equipData& data) { _data = data; }

    engine::Sprite* getSprite() const { return _sprite; }
    engine::Label* getStar(int k) const { return k >= 0 && k < kStarCount ? _rareStars[k] : nullptr; }

private:
    BattleResultData::equipData _data;
    engine::Sprite* _sprite = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _rareStars[kStarCount] = {};
    engine::Label* _hp = nullptr;
    engine::Label* _atk = nullptr;
    engine::Label* _def = nullptr;
    engine::Label* _heal = nullptr;
    engine::Label* _spd = nullptr;
    engine::Label* _detail = nullptr;
};
