#pragma once

#include "Core/Widget/MenuItemAnimationImage.h"
#include "QOX/Unit/QOXUnitDetailLayer.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include <string>

class GardenUnitDetailLayerObserver;
class QOXUnit;

namespace engine {
class Event;
class Touch;
} // namespace engine

// The card a long tap on a garden unit opens: the common unit card with level, experience, cost,
// the stats with their equipment bonuses, and either the action buttons (the player's own garden)
// or read-only equipment icons and the leader mark (another player's garden). The card acts on
// nothing itself: every button goes to its observer. Touches on the card's background and on the
// buttons that stand out of it are its own; any other touch passes on, so a tap beside the card
// reaches the close-on-tap layer it is shown in.
class GardenUnitDetailLayer : public QOXUnitDetailLayer {
public:
    static constexpr const char* kLoaderName = "GardenUnitDetailLayer";
    static constexpr const char* kLabelLoaderName = "CCBLabelTTFSharpShadow";
    static constexpr const char* kMenuItemLoaderName = "MenuItemAnimationImage";
    static constexpr const char* kLayoutFile = "ccbi/garden/GardenUnitDetailLayer.ccbi";

    // The marks a slot button or icon carries once it has been filled: the mark of equipment
    // dedicated to other units, and the cover of an empty slot that can take no more.
    static constexpr int kTagDedicatedMark = 100;
    static constexpr int kTagFullCover = 101;

    static constexpr const char* kLeaderPicture = "phtml/img/qox/unit/icon_leader.png";
    static constexpr const char* kNotLeaderPicture = "phtml/img/qox/unit/icon_leader_.png";
    static constexpr const char* kLockedPicture = "phtml/img/qox/unit/lock_.png";
    static constexpr const char* kLockPicture = "phtml/img/qox/unit/lock.png";
    static constexpr const char* kSetEquipmentPicture = "phtml/img/qox/unit/set_eq.png";
    static constexpr const char* kNoEquipmentPicture = "phtml/img/qox/unit/set_eq_.png";
    static constexpr const char* kEquipmentPicture = "phtml/sp/image/eq/ss/%d.png";
    static constexpr const char* kNoEquipmentIconPicture = "phtml/sp/image/com/no_eq.png";
    static constexpr const char* kEmptySlotFolder = "phtml/img/qox/unit/";
    static constexpr const char* kFullCoverPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr const char* kMixPicture = "phtml/img/qox/unit/mix_btn.png";
    static constexpr const char* kMixOffPicture = "phtml/img/qox/unit/mix_btn_.png";
    static constexpr const char* kEvoPicture = "phtml/img/qox/unit/evo_btn.png";
    static constexpr const char* kEvoOffPicture = "phtml/img/qox/unit/evo_btn_.png";
    static constexpr int kFullCoverOpacity = 170;
    static constexpr float kFullCoverScale = 2.2f;

    static constexpr const char* kTimelineOpen = "scaling";
    static constexpr const char* kTimelineOpenEquipped = "scaling_fade";
    static constexpr const char* kTimelineExchange = "Default Timeline";
    static constexpr const char* kTimelineExchangeEquipped = "fade";

    ENGINE_CREATE_FUNC(GardenUnitDetailLayer)

    GardenUnitDetailLayer() = default;
    ~GardenUnitDetailLayer() override;

    // The card read from its layout file; null (with a log line) when the file is missing or its
    // root is of another class.
    static GardenUnitDetailLayer* createFromCcbi();

    bool init() override;
    // The common card's entering, then the touch claim.
    void onEnter() override;
    // The layout layer's leaving, then the touch claim is let go.
    void onExit() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfMenu" for the animated items, "actionOfButton" for the close button.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // True (the touch is the card's) inside the background, the training or evolution button, or
    // the previous or next button while shown; false elsewhere, or when one of them is missing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // What an animated item does, by which item sent it; nothing without an observer.
    void actionOfMenu(engine::Ref* sender);
    // The close button; nothing without an observer.
    void actionOfButton(engine::Ref* sender, int event);

    GardenUnitDetailLayerObserver* getObserver() const { return _observer; }
    void setObserver(GardenUnitDetailLayerObserver* observer) { _observer = observer; }

    virtual engine::Sprite* getLeaderIcon() const { return _leaderIcon.get(); }
    virtual void setLeaderIcon(engine::Sprite* sprite) { _leaderIcon = sprite; }
    virtual engine::Sprite* getEqIcon() const { return _eqIcon.get(); }
    virtual void setEqIcon(engine::Sprite* sprite) { _eqIcon = sprite; }
    virtual engine::Sprite* getWeaponIcon() const { return _weaponIcon.get(); }
    virtual void setWeaponIcon(engine::Sprite* sprite) { _weaponIcon = sprite; }
    virtual engine::Sprite* getArmorIcon() const { return _armorIcon.get(); }
    virtual void setArmorIcon(engine::Sprite* sprite) { _armorIcon = sprite; }
    virtual engine::Sprite* getAccessoryIcon() const { return _accessoryIcon.get(); }
    virtual void setAccessoryIcon(engine::Sprite* sprite) { _accessoryIcon = sprite; }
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
    virtual engine::Label* getUnitEqNum() const { return _unitEqNum.get(); }
    virtual void setUnitEqNum(engine::Label* label) { _unitEqNum = label; }
    virtual engine::ControlButton* getCloseButton() const { return _closeButton.get(); }
    virtual void setCloseButton(engine::ControlButton* button) { _closeButton = button; }
    virtual engine::Menu* getUnderMenu() const { return _underMenu.get(); }
    virtual void setUnderMenu(engine::Menu* menu) { _underMenu = menu; }
    virtual MenuItemAnimationImage* getLeaderButton() const { return _leaderButton.get(); }
    virtual void setLeaderButton(MenuItemAnimationImage* item) { _leaderButton = item; }
    virtual MenuItemAnimationImage* getLockButton() const { return _lockButton.get(); }
    virtual void setLockButton(MenuItemAnimationImage* item) { _lockButton = item; }
    virtual MenuItemAnimationImage* getEquipmentButton() const { return _equipmentButton.get(); }
    virtual void setEquipmentButton(MenuItemAnimationImage* item) { _equipmentButton = item; }
    virtual MenuItemAnimationImage* getWeaponButton() const { return _weaponButton.get(); }
    virtual void setWeaponButton(MenuItemAnimationImage* item) { _weaponButton = item; }
    virtual MenuItemAnimationImage* getArmorButton() const { return _armorButton.get(); }
    virtual void setArmorButton(MenuItemAnimationImage* item) { _armorButton = item; }
    virtual MenuItemAnimationImage* getAccessoryButton() const { return _accessoryButton.get(); }
    virtual void setAccessoryButton(MenuItemAnimationImage* item) { _accessoryButton = item; }
    virtual MenuItemAnimationImage* getCollectionButton() const { return _collectionButton.get(); }
    virtual void setCollectionButton(MenuItemAnimationImage* item) { _collectionButton = item; }
    virtual MenuItemAnimationImage* getMixButton() const { return _mixButton.get(); }
    virtual void setMixButton(MenuItemAnimationImage* item) { _mixButton = item; }
    virtual MenuItemAnimationImage* getEvoButton() const { return _evoButton.get(); }
    virtual void setEvoButton(MenuItemAnimationImage* item) { _evoButton = item; }
    virtual MenuItemAnimationImage* getNextUnitButton() const { return _nextUnitButton.get(); }
    virtual void setNextUnitButton(MenuItemAnimationImage* item) { _nextUnitButton = item; }
    virtual MenuItemAnimationImage* getPrevUnitButton() const { return _prevUnitButton.get(); }
    virtual void setPrevUnitButton(MenuItemAnimationImage* item) { _prevUnitButton = item; }

    // Fills the card from the unit, with the action buttons on the player's own garden and the
    // read-only icons on another's, then runs the opening timeline; nothing for null.
    void update(QOXUnit* unit, bool ownGarden);
    // "scaling_fade" for a unit that wears equipment, else "scaling".
    static std::string getTimelineName(const QOXUnit* unit);
    // "fade" for a unit that wears equipment, else "Default Timeline".
    static std::string getTimelineNameForExchangeUnit(const QOXUnit* unit);

    void updateLockButton(bool locked);
    // Enables and shows both stepping buttons, or disables and hides them.
    void setExchangeButtonEnabled(bool enabled);
    // The gauge's x scale: the experience share from 0 to 1.
    void updateExpGauge(float rate);
    // A leader shows its mark and cannot be made leader again; a material unit, which cannot
    // lead, has no button.
    void updateLeaderButton(int leaderValue, int mateType);
    // The button of a unit that wears at most one item of equipment.
    void updateEquipmentButton(int equipmentMasterId, int mateType);
    // The button of one slot (1 weapon, 2 armour, 3 accessory); nothing without the unit or the
    // layout's button.
    void updateMultiEquipmentButton(const QOXUnit* unit, int category);
    // The read-only icon of the one item of equipment; nothing for a null icon.
    void updateEquipment(engine::Sprite* icon, int equipmentMasterId);
    // The read-only icon of one slot; nothing for a null icon or unit.
    void updateMultiEquipment(engine::Sprite* icon, const QOXUnit* unit, int category);
    void updateCollectionButton(int hideFlag);
    void updateMixButton(int mateType);
    void updateEvoButton(int evoFlag);
    // The stat's number, in the colour that tells whether equipment changes it.
    void updateParamLabel(engine::Label* label, int value, int bonus);
    // The bonus, signed when it adds, in the colour that tells whether it takes away.
    void updateEqParamLabel(engine::Label* label, int bonus);
    // Yellow when equipment changes the stat (bonus not 0), else white.
    static engine::Color3B getParamTextColor(int bonus);
    // Red for a bonus that takes away, else white.
    static engine::Color3B getEqParamTextColor(int bonus);

    std::string getDumpClassName() const override { return "GardenUnitDetailLayer"; }

private:
    MenuItemAnimationImage* getSlotButton(int category) const;
    engine::Sprite* getSlotIcon(int category) const;
    void updateStats(const QOXUnit* unit);
    void updateOwnGardenButtons(const QOXUnit* unit);
    void updateOtherGardenIcons(const QOXUnit* unit);

    GardenUnitDetailLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    engine::RefPtr<engine::Sprite> _leaderIcon;
    engine::RefPtr<engine::Sprite> _eqIcon;
    engine::RefPtr<engine::Sprite> _weaponIcon;
    engine::RefPtr<engine::Sprite> _armorIcon;
    engine::RefPtr<engine::Sprite> _accessoryIcon;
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
    engine::RefPtr<engine::Label> _unitEqNum;
    engine::RefPtr<engine::ControlButton> _closeButton;
    engine::RefPtr<engine::Menu> _underMenu;
    engine::RefPtr<MenuItemAnimationImage> _leaderButton;
    engine::RefPtr<MenuItemAnimationImage> _lockButton;
    engine::RefPtr<MenuItemAnimationImage> _equipmentButton;
    engine::RefPtr<MenuItemAnimationImage> _weaponButton;
    engine::RefPtr<MenuItemAnimationImage> _armorButton;
    engine::RefPtr<MenuItemAnimationImage> _accessoryButton;
    engine::RefPtr<MenuItemAnimationImage> _collectionButton;
    engine::RefPtr<MenuItemAnimationImage> _mixButton;
    engine::RefPtr<MenuItemAnimationImage> _evoButton;
    engine::RefPtr<MenuItemAnimationImage> _nextUnitButton;
    engine::RefPtr<MenuItemAnimationImage> _prevUnitButton;
};
