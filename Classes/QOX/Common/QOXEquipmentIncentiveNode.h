#pragma once

#include "QOX/Common/QOXIncentiveContentsNode.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace engine {
class AnimationManager;
}

// An equipment reward on a page of its own: the reward's background under its rarity frame, the
// slot category (the dedicated one for equipment made for certain units), the name in the font of
// its rarity, the picture, the rarity, the stats at the highest level with the dedicated bonuses
// in a block of their own, and the reward's description. The layout's "Dedicated" timeline shows
// a dedicated equipment, its "Default Timeline" any other. Read from its layout file, filled once.
class QOXEquipmentIncentiveNode : public QOXIncentiveContentsNode {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentIncentiveNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentIncentiveNode.ccbi";
    static constexpr const char* kDedicatedTimeline = "Dedicated";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    // How far apart the rarity pictures of successive rarities stand.
    static constexpr float kRarityStep = 18.0f;

    ENGINE_CREATE_FUNC(QOXEquipmentIncentiveNode)

    QOXEquipmentIncentiveNode() = default;
    ~QOXEquipmentIncentiveNode() override;

    // The node read from its layout file, holding the file's timelines; null (with a log line)
    // without the file.
    static QOXEquipmentIncentiveNode* createFromCcbi();

    // The clipping node's enter; the timelines report to no one.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual engine::Sprite* getStoryBg() const { return _storyBg.get(); }
    virtual void setStoryBg(engine::Sprite* sprite) { _storyBg = sprite; }
    virtual engine::Sprite* getEventBg() const { return _eventBg.get(); }
    virtual void setEventBg(engine::Sprite* sprite) { _eventBg = sprite; }
    virtual engine::Sprite* getCategory() const { return _category.get(); }
    virtual void setCategory(engine::Sprite* sprite) { _category = sprite; }
    virtual engine::Sprite* getRarity() const { return _rarity.get(); }
    virtual void setRarity(engine::Sprite* sprite) { _rarity = sprite; }
    virtual engine::Sprite* getEqIcon() const { return _eqIcon.get(); }
    virtual void setEqIcon(engine::Sprite* sprite) { _eqIcon = sprite; }
    virtual engine::Sprite* getStatusBg() const { return _statusBg.get(); }
    virtual void setStatusBg(engine::Sprite* sprite) { _statusBg = sprite; }
    virtual engine::Label* getHp() const { return _stats[0].get(); }
    virtual void setHp(engine::Label* label) { _stats[0] = label; }
    virtual engine::Label* getAtk() const { return _stats[1].get(); }
    virtual void setAtk(engine::Label* label) { _stats[1] = label; }
    virtual engine::Label* getDef() const { return _stats[2].get(); }
    virtual void setDef(engine::Label* label) { _stats[2] = label; }
    virtual engine::Label* getRe() const { return _stats[3].get(); }
    virtual void setRe(engine::Label* label) { _stats[3] = label; }
    virtual engine::Label* getSpd() const { return _stats[4].get(); }
    virtual void setSpd(engine::Label* label) { _stats[4] = label; }
    virtual engine::Label* getSpHp() const { return _spStats[0].get(); }
    virtual void setSpHp(engine::Label* label) { _spStats[0] = label; }
    virtual engine::Label* getSpAtk() const { return _spStats[1].get(); }
    virtual void setSpAtk(engine::Label* label) { _spStats[1] = label; }
    virtual engine::Label* getSpDef() const { return _spStats[2].get(); }
    virtual void setSpDef(engine::Label* label) { _spStats[2] = label; }
    virtual engine::Label* getSpRe() const { return _spStats[3].get(); }
    virtual void setSpRe(engine::Label* label) { _spStats[3] = label; }
    virtual engine::Label* getSpSpd() const { return _spStats[4].get(); }
    virtual void setSpSpd(engine::Label* label) { _spStats[4] = label; }
    virtual engine::Label* getEqName() const { return _eqName.get(); }
    virtual void setEqName(engine::Label* label) { _eqName = label; }
    virtual engine::Label* getEqDesc() const { return _eqDesc.get(); }
    virtual void setEqDesc(engine::Label* label) { _eqDesc = label; }
    virtual engine::Node* getStatusNode() const { return _statusNode.get(); }
    virtual void setStatusNode(engine::Node* node) { _statusNode = node; }
    virtual engine::Node* getSpStatusNode() const { return _spStatusNode.get(); }
    virtual void setSpStatusNode(engine::Node* node) { _spStatusNode = node; }
    virtual engine::AnimationManager* getCCBAnimationManager() const { return _animationManager; }

    // Not retained: the manager lives on this node, the root of its layout. The one replaced
    // reports to no one.
    void setAnimationManager(engine::AnimationManager* manager);

    // Fills the page from the entry; nothing when its record is no equipment.
    void update(const QOXIncentiveNode::Config& config) override;

    void updateBg(int rare, const std::string& backgroundPath);
    void updateCategory(int category, bool dedicated);
    void updateEquipmentName(const std::string& name, int rare);
    void updateEquipment(int mEqId);
    void updateRarity(int rare);
    void updateStatus(const QOXEquipment::Master& master, bool dedicated);
    void updateEquipmentDesc(const std::string& description);

    std::string getDumpClassName() const override { return "QOXEquipmentIncentiveNode"; }

private:
    static constexpr int kStatCount = 5;

    engine::RefPtr<engine::Sprite> _storyBg;
    engine::RefPtr<engine::Sprite> _eventBg;
    engine::RefPtr<engine::Sprite> _category;
    engine::RefPtr<engine::Sprite> _rarity;
    engine::RefPtr<engine::Sprite> _eqIcon;
    engine::RefPtr<engine::Sprite> _statusBg;
    // Hp, Atk, Def, Re, Spd, of the normal and of the dedicated block.
    engine::RefPtr<engine::Label> _stats[kStatCount];
    engine::RefPtr<engine::Label> _spStats[kStatCount];
    engine::RefPtr<engine::Label> _eqName;
    engine::RefPtr<engine::Label> _eqDesc;
    engine::RefPtr<engine::Node> _statusNode;
    engine::RefPtr<engine::Node> _spStatusNode;
    engine::AnimationManager* _animationManager = nullptr;
};
