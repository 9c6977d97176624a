#pragma once

#include "Battle/PartyStatus/CommandButtonObserver.h"
#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class CommandButton;
class QOXUnit;

namespace engine {
class Dictionary;
class MenuItemImage;
} // namespace engine

// What every unit card shows the same way: the card picture in the frame of its attribute, the
// rarity stars, the leader-skill title, the sex icon, the material belt, the name, the
// limit-break mark, the leader skill, and the unit's command buttons, whose tap shows that
// command's description. The cards of the unit menus, the garden and the collection derive from
// it and bind its members from their own layout files (bindDetailMember takes the names); a member
// a card leaves unbound makes its part do nothing. The card picture is large, so its texture
// leaves the texture cache as soon as the card has it.
class QOXUnitDetailLayer : public CCBCustomLayer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver,
                           public CommandButtonObserver {
public:
    static constexpr const char* kFramePicture = "phtml/img/qox/unit/frame%d_.png";
    static constexpr const char* kCardPicture = "phtml/sp/image/card/char/%d.png";
    static constexpr const char* kUndefinedCardPicture = "phtml/sp/image/card/char/undefined.png";
    static constexpr const char* kStarPicture = "phtml/sp/image/com/star.png";
    static constexpr const char* kEmptyStarPicture = "phtml/sp/image/com/star_.png";
    static constexpr const char* kSkillTitlePicture = "phtml/img/qox/unit/leaderskill_%d.png";
    static constexpr const char* kMalePicture = "phtml/img/qox/unit/icon_male.png";
    static constexpr const char* kFemalePicture = "phtml/img/qox/unit/icon_female.png";
    static constexpr const char* kNonbinaryPicture = "phtml/img/qox/unit/icon_nonbinary.png";
    static constexpr const char* kLimitBrokePicture = "phtml/sp/image/com/icon_limitbreak.png";
    static constexpr const char* kLimitBreakablePicture = "phtml/sp/image/com/icon_limitbreak_.png";
    static constexpr const char* kSkillFallback = "None";
    static constexpr int kStarCount = 5;

    ENGINE_CREATE_FUNC(QOXUnitDetailLayer)

    QOXUnitDetailLayer() = default;
    ~QOXUnitDetailLayer() override;

    bool init() override;
    // The engine's enter, then the command buttons are made (once) and laid out.
    void onEnter() override;

    // The base binds and resolves nothing: each card binds its own file.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // A tap on a button that holds a command selects it and shows its description.
    void tappedButton(CommandButton* button) override;

    virtual engine::Sprite* getBackGround() const { return _backGround.get(); }
    virtual void setBackGround(engine::Sprite* sprite) { _backGround = sprite; }
    virtual engine::Sprite* getUnitFrame() const { return _unitFrame.get(); }
    virtual void setUnitFrame(engine::Sprite* sprite) { _unitFrame = sprite; }
    virtual engine::Sprite* getUnit() const { return _unit.get(); }
    virtual void setUnit(engine::Sprite* sprite) { _unit = sprite; }
    virtual engine::Sprite* getRare1() const { return _rare[0].get(); }
    virtual void setRare1(engine::Sprite* sprite) { _rare[0] = sprite; }
    virtual engine::Sprite* getRare2() const { return _rare[1].get(); }
    virtual void setRare2(engine::Sprite* sprite) { _rare[1] = sprite; }
    virtual engine::Sprite* getRare3() const { return _rare[2].get(); }
    virtual void setRare3(engine::Sprite* sprite) { _rare[2] = sprite; }
    virtual engine::Sprite* getRare4() const { return _rare[3].get(); }
    virtual void setRare4(engine::Sprite* sprite) { _rare[3] = sprite; }
    virtual engine::Sprite* getRare5() const { return _rare[4].get(); }
    virtual void setRare5(engine::Sprite* sprite) { _rare[4] = sprite; }
    virtual engine::Sprite* getLimitBreak() const { return _limitBreak.get(); }
    virtual void setLimitBreak(engine::Sprite* sprite) { _limitBreak = sprite; }
    virtual engine::Sprite* getSkillTitle() const { return _skillTitle.get(); }
    virtual void setSkillTitle(engine::Sprite* sprite) { _skillTitle = sprite; }
    virtual engine::Sprite* getSexIcon() const { return _sexIcon.get(); }
    virtual void setSexIcon(engine::Sprite* sprite) { _sexIcon = sprite; }
    virtual engine::Sprite* getMaterial() const { return _material.get(); }
    virtual void setMaterial(engine::Sprite* sprite) { _material = sprite; }
    virtual engine::Label* getUnitName() const { return _unitName.get(); }
    virtual void setUnitName(engine::Label* label) { _unitName = label; }
    virtual engine::Label* getUnitSex() const { return _unitSex.get(); }
    virtual void setUnitSex(engine::Label* label) { _unitSex = label; }
    virtual engine::Label* getSkillName() const { return _skillName.get(); }
    virtual void setSkillName(engine::Label* label) { _skillName = label; }
    virtual engine::Label* getSkillDesc() const { return _skillDesc.get(); }
    virtual void setSkillDesc(engine::Label* label) { _skillDesc = label; }
    virtual engine::Label* getCommandDesc() const { return _commandDesc.get(); }
    virtual void setCommandDesc(engine::Label* label) { _commandDesc = label; }
    virtual QOXUnitCommandSelector* getCommandSelector() const { return _commandSelector.get(); }
    virtual void setCommandSelector(QOXUnitCommandSelector* selector) { _commandSelector = selector; }
    virtual engine::Node* getCommandSelectorNode() const { return _commandSelectorNode.get(); }
    virtual void setCommandSelectorNode(engine::Node* node) { _commandSelectorNode = node; }
    virtual engine::Node* getCenterNode() const { return _centerNode.get(); }
    virtual void setCenterNode(engine::Node* node) { _centerNode = node; }
    // The command records shown, in button order; null before the first updateCommands.
    virtual engine::Array* getCommands() const { return _commands.get(); }

    // Without CommandSelectorNode nothing. Makes the selector once (its buttons report to this
    // card; it lives on BackGround), then sizes and places it over the node and spreads the buttons.
    void initCommandSelector();

    // Picture, stars, skill title, sex icon, belt and name of the unit; nothing for null.
    void updateBase(const QOXUnit* unit);
    void updateUnit(int cardId, int attribute);
    void updateRare(int rare, int rareMax);
    void updateSkillTitle(int attribute);
    void updateSexIcon(int sex);
    void updateMaterial(int mateType);
    // Nothing for a null label; an empty text hides the label, any other is shown.
    void updateLabel(engine::Label* label, const std::string& text);
    void removeTextureFromCache();
    // The mark of a unit that can be limit-broken (full once it is); hidden for others.
    void updateLimitBreak(const QOXUnit* unit);
    // Nothing for a skill level below 1.
    void updateSkill(engine::Dictionary* record, int skillLevel);
    void updateSkillName(engine::Dictionary* record, int skillLevel);
    void updateSkillDesc(engine::Dictionary* record, int skillLevel);
    // Keeps the records, puts them on the buttons, and selects and describes the last one.
    void updateCommands(engine::Array* records);
    void updateCommandSelector();
    // The record's description under the buttons; empty for null.
    void updateCommand(engine::Dictionary* record);
    void updateCommandDesc(const std::string& text);
    // The whole picture on every state of the item, which is shown; nothing for a null item or a
    // picture that does not load.
    void updateMenuItemImageFrame(engine::MenuItemImage* item, const std::string& file);

    // The parts every card fills alike: commands, leader skill, picture and name, limit-break mark.
    void updateDetailBase(QOXUnit* unit);

    // The five stat rows (HP, attack, defence, recovery, speed): each a stat label and the label of
    // its equipment bonus, any of them null.
    struct StatRows {
        engine::Label* stat[5] = {};
        engine::Label* bonus[5] = {};
    };
    // Fills the rows with the unit's stats and the bonus of its slot equipment or, without any, of
    // its one item of the older rules; nothing for a null unit.
    static void updateStatRows(const QOXUnit* unit, const StatRows& rows);
    // A stat is yellow while its bonus changes it; a bonus is red below 0 and shows "+" from 1 up.
    static engine::Color3B getStatColor(int bonus);
    static engine::Color3B getBonusColor(int bonus);
    static std::string getBonusText(int bonus);

    // "M", "F", "X", "NA" for 0 and 3, empty for any other value.
    static std::string getSexText(int sex);
    // The command records of the unit's four commands, ids without a record skipped
    // (autoreleased); null without a unit or while the command table holds no records.
    static engine::Array* getCommadsForDetail(const QOXUnit* unit);
    // The unit's leader-skill record, or null.
    static engine::Dictionary* getSkillForDetail(QOXUnit* unit);
    // The pictures of the equipment slot buttons by category (1 weapon, 2 armour, 3 accessory):
    // a slot that can be set, a slot that cannot, and the dedicated mark of a number; "" for
    // other categories.
    static std::string getEquipmentSetButtonPath(int category);
    static std::string getEquipmentNotButtonPath(int category);
    static std::string getNonDedicatedPath(int n);

    std::string getDumpClassName() const override { return "QOXUnitDetailLayer"; }

protected:
    // Binds the node to the member of that name (the names are the accessors' without get);
    // false for a name that is no member here. A node of the wrong kind is refused with a log line.
    bool bindDetailMember(const std::string& memberName, engine::Node* node);

    // While the card is on stage: a listener that swallows the touches the card's onTouchBegan
    // claims, so that a touch beside the card goes on to the layer below it (which closes it).
    // Listening twice keeps one listener.
    void listenForClaimedTouches();
    void stopListeningForTouches();

private:
    engine::RefPtr<engine::Sprite> _backGround;
    engine::RefPtr<engine::Sprite> _unitFrame;
    engine::RefPtr<engine::Sprite> _unit;
    engine::RefPtr<engine::Sprite> _rare[kStarCount];
    engine::RefPtr<engine::Sprite> _limitBreak;
    engine::RefPtr<engine::Sprite> _skillTitle;
    engine::RefPtr<engine::Sprite> _sexIcon;
    engine::RefPtr<engine::Sprite> _material;
    engine::RefPtr<engine::Label> _unitName;
    engine::RefPtr<engine::Label> _unitSex;
    engine::RefPtr<engine::Label> _skillName;
    engine::RefPtr<engine::Label> _skillDesc;
    engine::RefPtr<engine::Label> _commandDesc;
    engine::RefPtr<QOXUnitCommandSelector> _commandSelector;
    engine::RefPtr<engine::Node> _commandSelectorNode;
    engine::RefPtr<engine::Node> _centerNode;
    engine::RefPtr<engine::Array> _commands;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _claimListener;
};
