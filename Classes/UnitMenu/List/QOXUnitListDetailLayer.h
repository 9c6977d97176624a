#pragma once

#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitDetailLayer.h"

#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXUnitListDetailLayerObserver;

namespace engine {
class Dictionary;
class Event;
class Touch;
} // namespace engine

// The panel that shows one owned unit over a unit list, the party page or the tower page: the
// common card (picture, rarity, name, commands, leader skill) with the status and its equipment
// bonuses, the description and the evolution materials on three tabs, and the buttons for lock,
// equipment, training, evolution, leader, collection and stepping to the previous or next unit.
// It only shows and reports: every button but the tabs goes to its observer. Touches on the
// card's background and on the buttons around it are its own; any other touch passes on, so a tap
// beside the panel reaches the close-on-tap layer it is shown in.
class QOXUnitListDetailLayer : public QOXUnitDetailLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListDetailLayer";
    static constexpr const char* kLabelLoaderName = "CCBLabelTTFSharpShadow";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitListDetailLayer.ccbi";

    static constexpr int kTabStatus = 1;
    static constexpr int kTabDesc = 2;
    static constexpr int kTabEvoMate = 3;

    // The button tags, given when the panel enters the stage.
    static constexpr int kTagClose = 100;
    static constexpr int kTagLock = 101;
    static constexpr int kTagEquipment = 102;
    static constexpr int kTagWeapon = 103;
    static constexpr int kTagArmor = 104;
    static constexpr int kTagAccessory = 105;
    static constexpr int kTagMix = 106;
    static constexpr int kTagEvo = 107;
    static constexpr int kTagLeader = 108;
    static constexpr int kTagCollection = 109;
    static constexpr int kTagStatusTab = 110;
    static constexpr int kTagDescTab = 111;
    static constexpr int kTagEvoMateTab = 112;
    static constexpr int kTagPrev = 113;
    static constexpr int kTagNext = 114;
    // The children of a slot button: the mark of equipment dedicated to another unit, and the
    // cover of a slot that cannot take more equipment.
    static constexpr int kTagDedicatedMark = 115;
    static constexpr int kTagFullCover = 116;

    static constexpr const char* kMateListName = "mateList";
    static constexpr const char* kLockPicture = "phtml/img/qox/unit/lock.png";
    static constexpr const char* kLockedPicture = "phtml/img/qox/unit/lock_.png";
    static constexpr const char* kMixPicture = "phtml/img/qox/unit/mix_btn.png";
    static constexpr const char* kMixOffPicture = "phtml/img/qox/unit/mix_btn_.png";
    static constexpr const char* kEvoPicture = "phtml/img/qox/unit/evo_btn.png";
    static constexpr const char* kEvoOffPicture = "phtml/img/qox/unit/evo_btn_.png";
    static constexpr const char* kLeaderPicture = "phtml/img/qox/unit/icon_leader.png";
    static constexpr const char* kNotLeaderPicture = "phtml/img/qox/unit/icon_leader_.png";
    static constexpr const char* kSetEquipmentPicture = "phtml/img/qox/unit/set_eq.png";
    static constexpr const char* kNoEquipmentPicture = "phtml/img/qox/unit/set_eq_.png";
    static constexpr const char* kEquipmentPicture = "phtml/sp/image/eq/ss/%d.png";
    static constexpr const char* kFullCoverPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr const char* kTabPictureFolder = "phtml/img/qox/unit/";
    static constexpr int kFullCoverOpacity = 170;
    static constexpr float kFullCoverScale = 2.2f;

    ENGINE_CREATE_FUNC(QOXUnitListDetailLayer)

    QOXUnitListDetailLayer() = default;
    ~QOXUnitListDetailLayer() override;

    // The panel read from its layout file; null (with a log line) when the file is missing or its
    // root is of another class.
    static QOXUnitListDetailLayer* createFromCcbi();

    // The card's entering, then the button tags, then the touch claim.
    void onEnter() override;
    // The layout layer's leaving, then the touch claim is let go.
    void onExit() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfButton" is the only selector the layout can name.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // What a button does, by the sender's tag; nothing for another sender or tag.
    virtual void actionOfButton(engine::Ref* sender, int event);
    // True (the touch is the panel's) inside the background or the training, evolution, previous
    // or next button; false outside them, or when the layout lacks any of them or the centre node.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual QOXUnitListDetailLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListDetailLayerObserver* observer) { _observer = observer; }

    virtual int getTabType() const { return _tabType; }
    virtual void setTabType(int type) { _tabType = type; }
    virtual engine::Sprite* getStatusTab() const { return _statusTab.get(); }
    virtual void setStatusTab(engine::Sprite* sprite) { _statusTab = sprite; }
    virtual engine::Sprite* getDescTab() const { return _descTab.get(); }
    virtual void setDescTab(engine::Sprite* sprite) { _descTab = sprite; }
    virtual engine::Sprite* getEvoMateTab() const { return _evoMateTab.get(); }
    virtual void setEvoMateTab(engine::Sprite* sprite) { _evoMateTab = sprite; }
    virtual engine::Scale9Sprite* getUnitExpGauge() const { return _unitExpGauge.get(); }
    virtual void setUnitExpGauge(engine::Scale9Sprite* gauge) { _unitExpGauge = gauge; }
    virtual engine::Label* getUnitLevel() const { return _unitLevel.get(); }
    virtual void setUnitLevel(engine::Label* label) { _unitLevel = label; }
    virtual engine::Label* getUnitRestExp() const { return _unitRestExp.get(); }
    virtual void setUnitRestExp(engine::Label* label) { _unitRestExp = label; }
    virtual engine::Label* getUnitHp() const { return _unitHp.get(); }
    virtual void setUnitHp(engine::Label* label) { _unitHp = label; }
    virtual engine::Label* getUnitCost() const { return _unitCost.get(); }
    virtual void setUnitCost(engine::Label* label) { _unitCost = label; }
    virtual engine::Label* getUnitAtk() const { return _unitAtk.get(); }
    virtual void setUnitAtk(engine::Label* label) { _unitAtk = label; }
    virtual engine::Label* getUnitDef() const { return _unitDef.get(); }
    virtual void setUnitDef(engine::Label* label) { _unitDef = label; }
    virtual engine::Label* getUnitRe() const { return _unitRe.get(); }
    virtual void setUnitRe(engine::Label* label) { _unitRe = label; }
    virtual engine::Label* getUnitSpd() const { return _unitSpd.get(); }
    virtual void setUnitSpd(engine::Label* label) { _unitSpd = label; }
    virtual engine::Label* getUnitHpEq() const { return _unitHpEq.get(); }
    virtual void setUnitHpEq(engine::Label* label) { _unitHpEq = label; }
    virtual engine::Label* getUnitAtkEq() const { return _unitAtkEq.get(); }
    virtual void setUnitAtkEq(engine::Label* label) { _unitAtkEq = label; }
    virtual engine::Label* getUnitDefEq() const { return _unitDefEq.get(); }
    virtual void setUnitDefEq(engine::Label* label) { _unitDefEq = label; }
    virtual engine::Label* getUnitReEq() const { return _unitReEq.get(); }
    virtual void setUnitReEq(engine::Label* label) { _unitReEq = label; }
    virtual engine::Label* getUnitSpdEq() const { return _unitSpdEq.get(); }
    virtual void setUnitSpdEq(engine::Label* label) { _unitSpdEq = label; }
    virtual engine::Label* getUnitDesc() const { return _unitDesc.get(); }
    virtual void setUnitDesc(engine::Label* label) { _unitDesc = label; }
    virtual engine::Label* getUnitEqNum() const { return _unitEqNum.get(); }
    virtual void setUnitEqNum(engine::Label* label) { _unitEqNum = label; }
    virtual engine::ControlButton* getCloseButton() const { return _closeButton.get(); }
    virtual void setCloseButton(engine::ControlButton* button) { _closeButton = button; }
    virtual engine::ControlButton* getLockButton() const { return _lockButton.get(); }
    virtual void setLockButton(engine::ControlButton* button) { _lockButton = button; }
    virtual engine::ControlButton* getEquipmentButton() const { return _equipmentButton.get(); }
    virtual void setEquipmentButton(engine::ControlButton* button) { _equipmentButton = button; }
    virtual engine::ControlButton* getWeaponButton() const { return _weaponButton.get(); }
    virtual void setWeaponButton(engine::ControlButton* button) { _weaponButton = button; }
    virtual engine::ControlButton* getArmorButton() const { return _armorButton.get(); }
    virtual void setArmorButton(engine::ControlButton* button) { _armorButton = button; }
    virtual engine::ControlButton* getAccessoryButton() const { return _accessoryButton.get(); }
    virtual void setAccessoryButton(engine::ControlButton* button) { _accessoryButton = button; }
    virtual engine::ControlButton* getMixButton() const { return _mixButton.get(); }
    virtual void setMixButton(engine::ControlButton* button) { _mixButton = button; }
    virtual engine::ControlButton* getEvoButton() const { return _evoButton.get(); }
    virtual void setEvoButton(engine::ControlButton* button) { _evoButton = button; }
    virtual engine::ControlButton* getLeaderButton() const { return _leaderButton.get(); }
    virtual void setLeaderButton(engine::ControlButton* button) { _leaderButton = button; }
    virtual engine::ControlButton* getCollectionButton() const { return _collectionButton.get(); }
    virtual void setCollectionButton(engine::ControlButton* button) { _collectionButton = button; }
    virtual engine::ControlButton* getStatusButton() const { return _statusButton.get(); }
    virtual void setStatusButton(engine::ControlButton* button) { _statusButton = button; }
    virtual engine::ControlButton* getDescButton() const { return _descButton.get(); }
    virtual void setDescButton(engine::ControlButton* button) { _descButton = button; }
    virtual engine::ControlButton* getEvoMateButton() const { return _evoMateButton.get(); }
    virtual void setEvoMateButton(engine::ControlButton* button) { _evoMateButton = button; }
    virtual engine::ControlButton* getPrevButton() const { return _prevButton.get(); }
    virtual void setPrevButton(engine::ControlButton* button) { _prevButton = button; }
    virtual engine::ControlButton* getNextButton() const { return _nextButton.get(); }
    virtual void setNextButton(engine::ControlButton* button) { _nextButton = button; }
    virtual engine::Node* getStatusNode() const { return _statusNode.get(); }
    virtual void setStatusNode(engine::Node* node) { _statusNode = node; }
    virtual engine::Node* getDescNode() const { return _descNode.get(); }
    virtual void setDescNode(engine::Node* node) { _descNode = node; }
    virtual engine::Node* getEvoMateNode() const { return _evoMateNode.get(); }
    virtual void setEvoMateNode(engine::Node* node) { _evoMateNode = node; }
    virtual QOXUnit* getShownUnit() const { return _shownUnit.get(); }
    virtual void setShownUnit(QOXUnit* unit);

    // Fills the panel from the unit (the held evolution materials: decimal text of a material's id
    // to its count; null shows no evolution tab) and keeps it as the shown unit; nothing for null.
    // Also refreshes the open panel for another unit.
    void update(QOXUnit* unit, engine::Dictionary* evoMateCounts);
    // The timeline run after a fill: "param_fade_out" for a unit with equipment, else "intro".
    static std::string getTimelineName(const QOXUnit* unit);
    // The timeline a page runs when the open panel shows another unit: "param_fade_in_out" for a
    // unit with equipment, else "Default Timeline".
    static std::string getTimelineNameForExchangeUnit(const QOXUnit* unit);

    void updateLockButton(bool locked);
    void updateMixButton(int mateType);
    void updateEvoButton(int evoFlag);
    // A leader shows its mark and cannot be made leader again; a material unit, which cannot lead,
    // has no button.
    void updateLeaderButton(int leaderFlag, int mateType);
    void updateCollectionButton(int hideFlag);
    void updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts);
    // The button of a unit that wears at most one item of equipment.
    void updateEquipmentButton(int equipmentMasterId, int mateType);
    // The button of one slot (1 weapon, 2 armour, 3 accessory); nothing without the unit or the
    // layout's button.
    void updateSlotButton(const QOXUnit* unit, int category);
    engine::ControlButton* getSlotButton(int category) const;

    // Tab switching: the tab's node shows and its button cannot be pressed again.
    void dispStatus();
    void dispDesc();
    void dispEvoMate();
    // The tab of the stored tab type; nothing for another value.
    void updateTabStatus();

    std::string getDumpClassName() const override { return "QOXUnitListDetailLayer"; }

private:
    void giveButtonTags();
    void showTab(int type);
    void updateStatus(const QOXUnit* unit);
    static void setButtonPicture(engine::ControlButton* button, const std::string& file);

    int _tabType = kTabStatus;
    QOXUnitListDetailLayerObserver* _observer = nullptr;
    engine::RefPtr<QOXUnit> _shownUnit;
    engine::RefPtr<engine::Sprite> _statusTab;
    engine::RefPtr<engine::Sprite> _descTab;
    engine::RefPtr<engine::Sprite> _evoMateTab;
    engine::RefPtr<engine::Scale9Sprite> _unitExpGauge;
    engine::RefPtr<engine::Label> _unitLevel;
    engine::RefPtr<engine::Label> _unitRestExp;
    engine::RefPtr<engine::Label> _unitHp;
    engine::RefPtr<engine::Label> _unitCost;
    engine::RefPtr<engine::Label> _unitAtk;
    engine::RefPtr<engine::Label> _unitDef;
    engine::RefPtr<engine::Label> _unitRe;
    engine::RefPtr<engine::Label> _unitSpd;
    engine::RefPtr<engine::Label> _unitHpEq;
    engine::RefPtr<engine::Label> _unitAtkEq;
    engine::RefPtr<engine::Label> _unitDefEq;
    engine::RefPtr<engine::Label> _unitReEq;
    engine::RefPtr<engine::Label> _unitSpdEq;
    engine::RefPtr<engine::Label> _unitDesc;
    engine::RefPtr<engine::Label> _unitEqNum;
    engine::RefPtr<engine::ControlButton> _closeButton;
    engine::RefPtr<engine::ControlButton> _lockButton;
    engine::RefPtr<engine::ControlButton> _equipmentButton;
    engine::RefPtr<engine::ControlButton> _weaponButton;
    engine::RefPtr<engine::ControlButton> _armorButton;
    engine::RefPtr<engine::ControlButton> _accessoryButton;
    engine::RefPtr<engine::ControlButton> _mixButton;
    engine::RefPtr<engine::ControlButton> _evoButton;
    engine::RefPtr<engine::ControlButton> _leaderButton;
    engine::RefPtr<engine::ControlButton> _collectionButton;
    engine::RefPtr<engine::ControlButton> _statusButton;
    engine::RefPtr<engine::ControlButton> _descButton;
    engine::RefPtr<engine::ControlButton> _evoMateButton;
    engine::RefPtr<engine::ControlButton> _prevButton;
    engine::RefPtr<engine::ControlButton> _nextButton;
    engine::RefPtr<engine::Node> _statusNode;
    engine::RefPtr<engine::Node> _descNode;
    engine::RefPtr<engine::Node> _evoMateNode;
};
