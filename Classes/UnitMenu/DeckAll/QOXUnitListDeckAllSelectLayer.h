#pragma once

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXUnit;
class QOXUnitIconTableCell;
class QOXUnitListDataSource;
class QOXUnitListDeckAllSelectLayerObserver;
class QOXUnitPicker;
class QOXUnitPickerByDeck;
class QOXUnitPickerByDeckObserver;

namespace engine {
class Array;
} // namespace engine

// The party page's select layer: the unit list under a row of party slots (a party picker built
// afresh for every list reply), the party's cost against its cost limit, the count of units held,
// the leader's skill, the decision button and the recommendation button (or, while the server
// offers no recommendation, a set of buttons without it), and the switch buttons that put the
// command or the equipment overlay on every icon. Besides the base's grey-out it greys the units
// the party cannot take: another of a master already in the party, or one whose cost would break
// the limit. Button presses and each drawn icon go to the observer, the page.
class QOXUnitListDeckAllSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListDeckAllSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitdeck/QOXUnitListDeckAllSelectLayer.ccbi";
    // The grid's rows without overlays, in points.
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 214.0f;
    static constexpr float kBottomExtraLineHeight = 280.0f;
    // What an overlay adds to each row and to the bottom space, and how far the top space differs
    // from the slot frame's height.
    static constexpr float kOverlayLineHeight = 30.0f;
    static constexpr float kOverlayBottomExtraLineHeight = 26.0f;
    static constexpr float kOverlayTopExtraOffset = 14.0f;
    // Children of both recommend nodes: the switch buttons shown while the command overlay is on
    // and off, the touch-swallowing layer, and the equipment overlay's on and off buttons.
    static constexpr int kTagCommandOnButton = 1;
    static constexpr int kTagCommandOffButton = 2;
    static constexpr int kTagSwallowLayer = 3;
    static constexpr int kTagEquipOnButton = 4;
    static constexpr int kTagEquipOffButton = 5;
    static constexpr int kTagDecisionButton = 6;
    static constexpr int kTagRecommendButton = 7;
    // The leader skill's name when there is none.
    static constexpr const char* kNoSkillText = "None";

    ENGINE_CREATE_FUNC(QOXUnitListDeckAllSelectLayer)

    QOXUnitListDeckAllSelectLayer() = default;
    ~QOXUnitListDeckAllSelectLayer() override;

    // The layer read from its layout file, connected to its picker; null (with a log line) when
    // the file does not build or its root is another class.
    static QOXUnitListDeckAllSelectLayer* createFromCcbi();

    bool init() override;
    // The base's members, then "UnitCountLabel", "bottomTouchLayer", "clearButton", "costLabel",
    // "costMaxLabel", "RecommendNode", "NoneRecommendNode", "LSkillNameLabel", "LSkillDetailLabel",
    // "PickerParent" and "BottomBoard"; a node of another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort handlers, then "actionOfDecisionButton", "actionOfRecommendButton",
    // "actionOfCommandButton" and "actionOfEquipButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's grey-out of the row, then the observer hears of every icon in it.
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override;
    // The base's refresh, then the recommend buttons, the unit count and the leader skill.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The base rule, then the party's own: another of a chosen master, or a cost over the limit;
    // an icon's overlay greys with it.
    void updateGrayOutOfUnitIcons(engine::Array* icons) override;
    void initAtLoaded() override;
    // The base's enter, then the unit count label without text effects.
    void onEnter() override;

    void actionOfDecisionButton(engine::Ref* sender);
    void actionOfRecommendButton(engine::Ref* sender);
    // Only a control button's press switches the overlay.
    void actionOfCommandButton(engine::Ref* sender);
    void actionOfEquipButton(engine::Ref* sender);

    // A new party picker of that many slots replaces the previous one under the picker parent, with
    // the party grid's row heights and the page's stored overlay. None when no layout has that
    // many slots: the party operations then do nothing.
    void setupPicker(int slotCount);
    // Nothing while the grid is not a party picker.
    void setDeckObserverToPicker(QOXUnitPickerByDeckObserver* observer);
    // The cost of the chosen units against the limit; the two counts are not shown.
    void updateUnitSelection(int count, int multiSelectionCount, int cost, int maxCost);
    // "has/all" on the count label.
    void updateUnitCount(int hasCount, int allCount);
    // The recommend node while the data source offers recommendation, the other node while it does
    // not; each node's touch-swallowing layer takes touches only while its node shows.
    void updateRecommendButton(QOXUnitListDataSource* dataSource);
    // The unit's leader skill name and description; "None" and no description without a unit.
    void updateLeaderSkill(QOXUnit* unit);
    // The slots show the chosen units, and the leader skill follows slot 1.
    void updatePickerOfSelectedUnit(engine::Array* units);
    // Turns the command overlay on or off (the equipment overlay goes off).
    void changeVisibleOfCommand(bool visible);
    // Turns the equipment overlay on or off (the command overlay goes off).
    void changeVisibleOfEquip(bool visible);
    // A change between no overlay and one resizes the grid's rows around the slot frame.
    void changeVisible(QOXUnitPicker* picker, bool wasVisible, bool nowVisible);
    // Shows the node's switch buttons that match the two overlay states; nothing for a null node.
    void changeComanndAndEquipButton(engine::Node* node, bool command, bool equipment);

    bool isCommandVisible() const { return _commandVisible; }
    bool isEquipVisible() const { return _equipVisible; }
    // The grid as a party picker; null while it is another kind.
    QOXUnitPickerByDeck* getDeckPicker() const;

    // Not retained.
    virtual QOXUnitListDeckAllSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListDeckAllSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }
    virtual KWSwallowTouchLayerOfTesselBuilder* getBottomTouchLayer() const { return _bottomTouchLayer.get(); }
    virtual void setBottomTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) { _bottomTouchLayer = layer; }
    virtual engine::ControlButton* getClearButton() const { return _clearButton.get(); }
    virtual void setClearButton(engine::ControlButton* button) { _clearButton = button; }
    virtual engine::Label* getCostLabel() const { return _costLabel.get(); }
    virtual void setCostLabel(engine::Label* label) { _costLabel = label; }
    virtual engine::Label* getCostMaxLabel() const { return _costMaxLabel.get(); }
    virtual void setCostMaxLabel(engine::Label* label) { _costMaxLabel = label; }
    virtual engine::Node* getRecommendNode() const { return _recommendNode.get(); }
    virtual void setRecommendNode(engine::Node* node) { _recommendNode = node; }
    virtual engine::Node* getNoneRecommendNode() const { return _noneRecommendNode.get(); }
    virtual void setNoneRecommendNode(engine::Node* node) { _noneRecommendNode = node; }
    virtual CCBLabelTTFSharpShadow* getLSkillNameLabel() const { return _lSkillNameLabel.get(); }
    virtual void setLSkillNameLabel(CCBLabelTTFSharpShadow* label) { _lSkillNameLabel = label; }
    virtual CCBLabelTTFSharpShadow* getLSkillDetailLabel() const { return _lSkillDetailLabel.get(); }
    virtual void setLSkillDetailLabel(CCBLabelTTFSharpShadow* label) { _lSkillDetailLabel = label; }
    virtual engine::Node* getPickerParent() const { return _pickerParent.get(); }
    virtual void setPickerParent(engine::Node* node) { _pickerParent = node; }
    virtual engine::Node* getBottomBoard() const { return _bottomBoard.get(); }
    virtual void setBottomBoard(engine::Node* node) { _bottomBoard = node; }

    std::string getDumpClassName() const override { return "QOXUnitListDeckAllSelectLayer"; }

private:
    QOXUnitListDeckAllSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _bottomTouchLayer;
    engine::RefPtr<engine::ControlButton> _clearButton;
    engine::RefPtr<engine::Label> _costLabel;
    engine::RefPtr<engine::Label> _costMaxLabel;
    engine::RefPtr<engine::Node> _recommendNode;
    engine::RefPtr<engine::Node> _noneRecommendNode;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillNameLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillDetailLabel;
    engine::RefPtr<engine::Node> _pickerParent;
    engine::RefPtr<engine::Node> _bottomBoard;
    bool _commandVisible = false;
    bool _equipVisible = false;
};
