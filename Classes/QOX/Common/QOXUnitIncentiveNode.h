#pragma once

#include "QOX/Common/QOXIncentiveContentsNode.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

// A unit reward on a page of its own, at its best: the rarity background of a gacha reward or the
// reward's own background under its rarity frame, the attribute emblem and stand, the belt, the
// rarity, the full picture, the name in the font of its rarity, the stats at the highest level
// (the limit-break level for a unit that has one; rarity 5 in a block of its own), the leader
// skill and the commands in two columns. Read from its layout file, filled once.
class QOXUnitIncentiveNode : public QOXIncentiveContentsNode {
public:
    static constexpr const char* kLoaderName = "QOXUnitIncentiveNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitIncentiveNode.ccbi";
    static constexpr const char* kNone = "None";
    static constexpr int kCommandsPerRow = 2;

    ENGINE_CREATE_FUNC(QOXUnitIncentiveNode)

    QOXUnitIncentiveNode() = default;
    ~QOXUnitIncentiveNode() override;

    // The node read from its layout file; null (with a log line) without the file.
    static QOXUnitIncentiveNode* createFromCcbi();

    // The clipping node's enter, then the command buttons are made (once) and laid out.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual engine::Sprite* getStoryBg() const { return _storyBg.get(); }
    virtual void setStoryBg(engine::Sprite* sprite) { _storyBg = sprite; }
    virtual engine::Sprite* getGachaBg() const { return _gachaBg.get(); }
    virtual void setGachaBg(engine::Sprite* sprite) { _gachaBg = sprite; }
    virtual engine::Sprite* getEventBg() const { return _eventBg.get(); }
    virtual void setEventBg(engine::Sprite* sprite) { _eventBg = sprite; }
    virtual engine::Sprite* getAttribute() const { return _attribute.get(); }
    virtual void setAttribute(engine::Sprite* sprite) { _attribute = sprite; }
    virtual engine::Sprite* getStand() const { return _stand.get(); }
    virtual void setStand(engine::Sprite* sprite) { _stand = sprite; }
    virtual engine::Sprite* getBelt() const { return _belt.get(); }
    virtual void setBelt(engine::Sprite* sprite) { _belt = sprite; }
    virtual engine::Sprite* getRarity() const { return _rarity.get(); }
    virtual void setRarity(engine::Sprite* sprite) { _rarity = sprite; }
    virtual engine::Sprite* getUnitBg() const { return _unitBg.get(); }
    virtual void setUnitBg(engine::Sprite* sprite) { _unitBg = sprite; }
    virtual engine::Sprite* getUnit() const { return _unit.get(); }
    virtual void setUnit(engine::Sprite* sprite) { _unit = sprite; }
    virtual engine::Sprite* getStatusMax() const { return _statusMax.get(); }
    virtual void setStatusMax(engine::Sprite* sprite) { _statusMax = sprite; }
    virtual engine::Label* getHp() const { return _stats[0].get(); }
    virtual void setHp(engine::Label* label) { _stats[0] = label; }
    virtual engine::Label* getCost() const { return _stats[1].get(); }
    virtual void setCost(engine::Label* label) { _stats[1] = label; }
    virtual engine::Label* getAtk() const { return _stats[2].get(); }
    virtual void setAtk(engine::Label* label) { _stats[2] = label; }
    virtual engine::Label* getDef() const { return _stats[3].get(); }
    virtual void setDef(engine::Label* label) { _stats[3] = label; }
    virtual engine::Label* getRe() const { return _stats[4].get(); }
    virtual void setRe(engine::Label* label) { _stats[4] = label; }
    virtual engine::Label* getSpd() const { return _stats[5].get(); }
    virtual void setSpd(engine::Label* label) { _stats[5] = label; }
    virtual engine::Label* getSpHp() const { return _spStats[0].get(); }
    virtual void setSpHp(engine::Label* label) { _spStats[0] = label; }
    virtual engine::Label* getSpCost() const { return _spStats[1].get(); }
    virtual void setSpCost(engine::Label* label) { _spStats[1] = label; }
    virtual engine::Label* getSpAtk() const { return _spStats[2].get(); }
    virtual void setSpAtk(engine::Label* label) { _spStats[2] = label; }
    virtual engine::Label* getSpDef() const { return _spStats[3].get(); }
    virtual void setSpDef(engine::Label* label) { _spStats[3] = label; }
    virtual engine::Label* getSpRe() const { return _spStats[4].get(); }
    virtual void setSpRe(engine::Label* label) { _spStats[4] = label; }
    virtual engine::Label* getSpSpd() const { return _spStats[5].get(); }
    virtual void setSpSpd(engine::Label* label) { _spStats[5] = label; }
    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual void setUnitName(engine::Label* label) { _unitName = label; }
    virtual engine::Label* getSkillName() const { return _skillName.get(); }
    virtual void setSkillName(engine::Label* label) { _skillName = label; }
    virtual engine::Label* getSkillDesc() const { return _skillDesc.get(); }
    virtual void setSkillDesc(engine::Label* label) { _skillDesc = label; }
    virtual engine::Node* getParamNode() const { return _paramNode.get(); }
    virtual void setParamNode(engine::Node* node) { _paramNode = node; }
    virtual engine::Node* getSpParamNode() const { return _spParamNode.get(); }
    virtual void setSpParamNode(engine::Node* node) { _spParamNode = node; }
    virtual engine::Node* getCommandSelectorNode() const { return _commandSelectorNode.get(); }
    virtual void setCommandSelectorNode(engine::Node* node) { _commandSelectorNode = node; }
    virtual QOXUnitCommandSelector* getCommandSelector() const { return _commandSelector.get(); }
    virtual void setCommandSelector(QOXUnitCommandSelector* selector) { _commandSelector = selector; }

    // Makes the selector once in "CommandSelectorNode" and lays it out two buttons a row.
    void initCommandSelector();
    // Fills the page from the entry; nothing when its record is no unit.
    void update(const QOXIncentiveNode::Config& config) override;

    void updateBg(const QOXUnit::Master& master, const std::string& backgroundPath);
    void updateBelt(const std::string& beltPath);
    void updateAttribute(int attribute);
    void updateStand(int attribute);
    void updateUnitName(const QOXUnit::Master& master);
    void updateUnit(int mCardId);
    void updateRarity(int rare);
    void updateStatus(const QOXUnit::Master& master);
    void updateSkill(long leaderSkillId);
    void updateCommandSelector(const QOXUnit::Master& master);

    std::string getDumpClassName() const override { return "QOXUnitIncentiveNode"; }

private:
    static constexpr int kStatCount = 6;

    engine::RefPtr<engine::Sprite> _storyBg;
    engine::RefPtr<engine::Sprite> _gachaBg;
    engine::RefPtr<engine::Sprite> _eventBg;
    engine::RefPtr<engine::Sprite> _attribute;
    engine::RefPtr<engine::Sprite> _stand;
    engine::RefPtr<engine::Sprite> _belt;
    engine::RefPtr<engine::Sprite> _rarity;
    engine::RefPtr<engine::Sprite> _unitBg;
    engine::RefPtr<engine::Sprite> _unit;
    engine::RefPtr<engine::Sprite> _statusMax;
    // Hp, Cost, Atk, Def, Re, Spd, of the normal and of the rarity-5 block.
    engine::RefPtr<engine::Label> _stats[kStatCount];
    engine::RefPtr<engine::Label> _spStats[kStatCount];
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _skillName;
    engine::RefPtr<engine::Label> _skillDesc;
    engine::RefPtr<engine::Node> _paramNode;
    engine::RefPtr<engine::Node> _spParamNode;
    engine::RefPtr<engine::Node> _commandSelectorNode;
    engine::RefPtr<QOXUnitCommandSelector> _commandSelector;
};
