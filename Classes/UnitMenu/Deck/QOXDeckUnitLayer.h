#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Equipment/QOXEquipmentIconObserver.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

class QOXDeck;
class QOXDeckUnitLayerObserver;
class QOXEquipmentIcon;
class QOXUnit;
class QOXUnitIcon;

// The card of one party slot on the party sheet: the slot's unit icon and, beside it, the view the
// page's display type asks for (0 stats with the equipment bonus taking turns with them, 1 the
// evolution forms to choose the display form from, 2 the four commands, 3 the equipment slots or
// the single equipment, 4 the leader skill while slots are being reordered). An empty slot shows
// only its Select button. The card marks the bench slot, greys its icon out while it is the slot
// chosen for a reorder, and tells its observer (the sheet) of every tap.
class QOXDeckUnitLayer : public CCBCustomLayer,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public QOXUnitIconObserver,
                         public QOXEquipmentIconObserver {
public:
    static constexpr const char* kLoaderName = "QOXDeckUnitLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckUnitLayer.ccbi";

    // The unit icon in "UnitNode" and the form icons in "RareListNode".
    static constexpr int kTagUnitIcon = 1;
    static constexpr int kTagFormIcon = 2;
    // The slot that is the bench slot of an ordinary party; the tower party's bench is every slot
    // after it.
    static constexpr int kBenchSlot = 5;
    // How far a finger may move on the Select button and still press it.
    static constexpr float kSelectTapDistance = 30.0f;

    // The stat labels' turn: visible 4 s, fade out, hidden 5 s, fade in; the bonus labels the
    // other way round, so the two take turns every 10 s.
    static constexpr float kStatShownSeconds = 4.0f;
    static constexpr float kStatHiddenSeconds = 5.0f;
    static constexpr float kBonusLeadSeconds = 4.5f;
    static constexpr float kBonusShownSeconds = 4.0f;
    static constexpr float kBonusTrailSeconds = 0.5f;
    static constexpr float kCycleFadeSeconds = 0.5f;
    // The fades of the reorder mode's leader-skill view.
    static constexpr float kViewFadeInSeconds = 0.2f;
    static constexpr float kViewFadeOutSeconds = 0.1f;

    // The form icons: 0.65 of an icon, 76 apart from x -96, at y -13.
    static constexpr float kFormIconScale = 0.65f;
    static constexpr float kFormIconFirstX = -96.0f;
    static constexpr float kFormIconStep = 76.0f;
    static constexpr float kFormIconY = -13.0f;
    static constexpr const char* kFormFramePicture = "phtml/sp/image/com/frame_leader.png";

    // The equipment row: category c at (90 c - 182, -6); icons at 0.8, empty-slot buttons at 0.35.
    static constexpr float kEquipStep = 90.0f;
    static constexpr float kEquipOffsetX = -182.0f;
    static constexpr float kEquipY = -6.0f;
    static constexpr float kEquipIconScale = 0.8f;
    static constexpr float kEquipButtonScale = 0.35f;
    static constexpr const char* kEquipButtonFolder = "phtml/img/qox/unit/";
    static constexpr const char* kFullCoverPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr int kFullCoverOpacity = 170;
    static constexpr float kFullCoverScale = 2.2f;
    static constexpr const char* kNoEquipmentText = "No Equipment";

    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kEmptyCommandPicture = "images/common/empty.png";
    static constexpr const char* kSingleEquipmentCardPicture = "phtml/sp/image/card/ss/%d.png";

    ENGINE_CREATE_FUNC(QOXDeckUnitLayer)

    QOXDeckUnitLayer() = default;
    ~QOXDeckUnitLayer() override;

    // A card read from its own layout file; null (with a log line) without the file or when its
    // root is of another class. The page gets its cards from the slot list's layout instead.
    static QOXDeckUnitLayer* createFromCcbi();

    bool init() override;
    // The Select button presses only for a finger that moved less than 30 points.
    void onEnter() override;
    // Nothing to do once the file is read; kept so the card is set up as every layout-backed layer.
    virtual void initAtLoaded() {}

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The card has no menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfSelectButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    QOXUnitIcon* unitIconToCreation() override;
    float getDurationOfBottomInfoAnimation() override { return 3.0f; }
    // Icon taps reach the observer only while the card is enabled: the unit icon's as unit taps,
    // a form icon's single tap as a display-form choice.
    void tappedIcon(QOXUnitIcon* icon) override;
    void doubleTappedIcon(QOXUnitIcon* icon) override;
    void longTappedIcon(QOXUnitIcon* icon) override;
    QOXEquipmentIcon* equipmentIconToCreation() override;
    // With the icon's tag as the category.
    void tappedIcon(QOXEquipmentIcon* icon) override;
    void longTappedIcon(QOXEquipmentIcon* icon) override;

    virtual QOXDeckUnitLayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckUnitLayerObserver* observer) { _observer = observer; }
    virtual int getDeckNumber() const { return _deckNumber; }
    virtual int getDeckInNumber() const { return _slot; }
    virtual QOXUnit* getUnit() const { return _unit; }

    virtual engine::Node* getCcbUnitNode() const { return _unitNode.get(); }
    virtual engine::Node* getCcbTextNode() const { return _textNode.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbNameLabel() const { return _nameLabel.get(); }
    virtual engine::Node* getCcbParamNode() const { return _paramNode.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbHpLabel() const { return _hpLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCostTitleLabel() const { return _costTitleLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCostLabel() const { return _costLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbAtkLabel() const { return _atkLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbReLabel() const { return _reLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbDefLabel() const { return _defLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbSpdLabel() const { return _spdLabel.get(); }
    virtual engine::Node* getCcbEqParamNode() const { return _eqParamNode.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbEqHpLabel() const { return _eqHpLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbEqAtkLabel() const { return _eqAtkLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbEqReLabel() const { return _eqReLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbEqDefLabel() const { return _eqDefLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbEqSpdLabel() const { return _eqSpdLabel.get(); }
    virtual engine::Node* getCcbCommandNode() const { return _commandNode.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCommand1Label() const { return _commandLabels[0].get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCommand2Label() const { return _commandLabels[1].get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCommand3Label() const { return _commandLabels[2].get(); }
    virtual CCBLabelTTFSharpShadow* getCcbCommand4Label() const { return _commandLabels[3].get(); }
    virtual engine::Sprite* getCcbCommandIcon1Sprite() const { return _commandIcons[0].get(); }
    virtual engine::Sprite* getCcbCommandIcon2Sprite() const { return _commandIcons[1].get(); }
    virtual engine::Sprite* getCcbCommandIcon3Sprite() const { return _commandIcons[2].get(); }
    virtual engine::Sprite* getCcbCommandIcon4Sprite() const { return _commandIcons[3].get(); }
    virtual engine::Node* getCcbLSkillNode() const { return _lSkillNode.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbLSkillNameLabel() const { return _lSkillNameLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbLSkillDetailLabel() const { return _lSkillDetailLabel.get(); }
    virtual engine::Node* getCcbRareListNode() const { return _rareListNode.get(); }
    virtual engine::Node* getCcbEquipmentListNode() const { return _equipmentListNode.get(); }
    virtual KWControlButton* getCcbSelectButton() const { return _selectButton.get(); }
    virtual engine::Sprite* getCcbBenchMarkSprite() const { return _benchMarkSprite.get(); }

    // Redraws the card for the unit in the party's slot (null for an empty slot) as the display
    // type asks. Nothing is drawn for a type without a view.
    void update(QOXDeck* deck, int slot, QOXUnit* unit, int displayType);

    // The chosen card of a reorder greys its icon out with "Selected".
    void selected();
    void unselected();
    bool isSelected() const { return _selected; }

    // A disabled card (a row beyond the party's slots) ignores taps on its icons.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void actionOfSelectButton(engine::Ref* sender);
    // An empty equipment slot's button: its tag is the category.
    void actionOfEquipButton(engine::Ref* sender);

    // Yellow when the stat is raised by equipment, else white.
    static engine::Color3B getStatusColor(bool raised);
    // Green above 0, red below 0, white at 0.
    static engine::Color3B getEqParamColor(int value);

    // Whether the party's slot carries the bench mark.
    static bool isBenchSlot(const QOXDeck* deck, int slot);

    // The label visible and fully opaque; with `cycle` it then takes turns with the bonus labels
    // for ever, without it any running turn stops.
    static void actionUnitParam(engine::Node* node, bool cycle);
    // The bonus label visible and transparent; with `cycle` it then takes turns with the stat
    // labels for ever, without it any running turn stops.
    static void actionEquipmentParam(engine::Node* node, bool cycle);
    // The node visible and each child faded in over 0.2 s unless already opaque (from transparent
    // when asked).
    static void visibleAndFadeIn(engine::Node* node, bool fromTransparent);
    // Each child fades out over 0.1 s.
    static void fadeOutChilds(engine::Node* node);

    std::string getDumpClassName() const override { return "QOXDeckUnitLayer"; }

protected:
    void refreshGrayOut();
    void invisibleAllParameterNodes();
    void updateUnitIconWithUnit(QOXUnit* unit, int displayId);
    void updateUnitIconWithEquip(QOXUnit* unit);
    void updateWithStatus(QOXUnit* unit);
    void updateWithUnitRare(QOXUnit* unit);
    void updateWithCommand(QOXUnit* unit);
    void updateWithSkill(QOXUnit* unit);
    void updateWithMultiEquip(QOXUnit* unit);
    void updateWithEquip(QOXUnit* unit);
    // The unit icon in "UnitNode" when there is one.
    QOXUnitIcon* getUnitIcon() const;

private:
    // A fresh unit icon in place of everything in "UnitNode"; null when none can be made.
    QOXUnitIcon* replaceUnitIcon();
    void addEquipmentIcon(QOXUnit* unit, int category);
    void addEquipmentButton(int category, bool coverIt);
    void addEquipmentCount(QOXUnit* unit);

    bool _enabled = true;
    QOXDeckUnitLayerObserver* _observer = nullptr;
    int _deckNumber = 0;
    int _slot = 0;
    QOXUnit* _unit = nullptr;
    bool _selected = false;

    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<engine::Node> _textNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _nameLabel;
    engine::RefPtr<engine::Node> _paramNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _hpLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _costTitleLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _costLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _atkLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _reLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _defLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _spdLabel;
    engine::RefPtr<engine::Node> _eqParamNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _eqHpLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _eqAtkLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _eqReLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _eqDefLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _eqSpdLabel;
    engine::RefPtr<engine::Node> _commandNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _commandLabels[4];
    engine::RefPtr<engine::Sprite> _commandIcons[4];
    engine::RefPtr<engine::Node> _lSkillNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillNameLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillDetailLabel;
    engine::RefPtr<engine::Node> _rareListNode;
    engine::RefPtr<engine::Node> _equipmentListNode;
    engine::RefPtr<KWControlButton> _selectButton;
    engine::RefPtr<engine::Sprite> _benchMarkSprite;
};
