#pragma once

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Unit/QOXMatePicker.h"
#include "QOX/Unit/QOXMatePickerObserver.h"
#include "QOX/Unit/QOXPickerRows.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

class QOXUnit;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitListDataSource;
class QOXUnitListMixDataSource;
class QOXUnitListMixMateSelectLayerObserver;
class QOXUnitMateIcon;
class QOXUnitMateIconTableCell;

// The training material page's screen: the unit grid of the unit list select layer, a second grid
// of counted materials that takes the unit grid's place while the material tab is chosen (one
// grid is shown at a time), and a board at the bottom with the read-outs of the current choice
// (experience to gain, coin cost, level before and after, the player's coin, how many are chosen)
// and the clear and decision buttons. Taps, long taps, drawn rows and tab changes of both grids go
// to the observer, the page; without one they are dropped.
class QOXUnitListMixMateSelectLayer : public QOXUnitListSelectBaseLayer, public QOXMatePickerObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitListMixMateSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitmix/QOXUnitListMixMateSelectLayer.ccbi";

    // The tabs of the two grids.
    static constexpr int kModeAll = 104;
    static constexpr int kModeRecommend = 200;
    static constexpr int kModeSkill = 201;
    static constexpr int kModeUnit = 202;
    static constexpr int kModeMate = 203;

    // The rows of the two grids, in points.
    static constexpr float kUnitLineHeight = 134.0f;
    static constexpr float kUnitTopExtraLineHeight = 114.0f;
    static constexpr float kUnitBottomExtraLineHeight = 186.0f;
    static constexpr float kMateLineHeight = 152.0f;
    static constexpr float kMateTopExtraLineHeight = 102.0f;
    static constexpr float kMateBottomExtraLineHeight = 260.0f;
    // Counted materials a row holds.
    static constexpr int kMatesPerRow = 4;
    // At most this many materials of the trained unit's attribute lead the material grid.
    static constexpr int kSameAttributeRowMax = 4;

    // The experience number of a greyed unit icon.
    static constexpr engine::Color3B kGreyedExpColour{188, 188, 188};
    // A level or cap that the choice raises.
    static constexpr engine::Color3B kRaisedColour{0, 255, 255};

    ENGINE_CREATE_FUNC(QOXUnitListMixMateSelectLayer)

    QOXUnitListMixMateSelectLayer() = default;
    ~QOXUnitListMixMateSelectLayer() override;

    // The layer read from its layout file, with the loaders of both grids known to the reader (the
    // unit list pickers, the icon list and the touch-swallowing layers are every select layout's);
    // null (with a log line) when the file does not build or its root is another class.
    static QOXUnitListMixMateSelectLayer* createFromCcbi();

    // The base's members, then those of the board and the material grid: "bottomTouchLayer",
    // "bottomBoard", "clearButton", "decisionButton", "coinLabel", "expLabel", "levelLabel",
    // "HasCoinLabel", "MatePicker", "SelectionCountNode" and "SelectionCountLabel". A node of
    // another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort buttons, then "actionOfClearButton" and "actionOfDecisionButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The base's enter; the experience label without effects; both grids get this page's modes and
    // row heights (the material grid reporting here); the unit grid is shown.
    void onEnter() override;

    // A tab of the unit grid: 104, 200, 201, 202 or 203 tells the observer which list to show.
    void updateModeType(int mode) override;
    // A tab of the material grid: 201, 202 or 203 as on the unit grid.
    void updateModeType(int mode, QOXMatePicker* picker) override;
    void pickupMate(QOXUnitMateIcon* icon, QOXMatePicker* picker) override;
    void pickupMateWithLongTapped(QOXUnitMateIcon* icon, QOXMatePicker* picker) override;
    void updateMateIconTableCell(QOXUnitMateIconTableCell* cell) override;

    // The base's grey-out of the row, then every icon's unit goes to the observer.
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override;
    // The base's grid, then the read-outs and the player's coin.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // A locked or leader unit can never be material: always greyed. Else the base's rule.
    bool isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection, bool nextSelectable) override;
    // The base's grey-out, and the icon's experience number greyed with it.
    void playGrayOutOfUnitIcon(QOXUnitIcon* icon) override;
    void stopGrayOutOfUnitIcon(QOXUnitIcon* icon) override;

    void actionOfClearButton(engine::Ref* sender);
    void actionOfDecisionButton(engine::Ref* sender);

    // ---- read-outs -------------------------------------------------------------------------
    // Every read-out of the choice, after the limit-break preview is worked out; nothing for a data
    // source of another class. Each read-out is skipped without its label.
    void updateSelectionInfo(QOXUnitListDataSource* dataSource);
    // The player's Silver from the menu scene's header; nothing outside the menu scene.
    void updateHasCoin();
    void updateExp(QOXUnitListMixDataSource* dataSource);
    // The cost, red when the player cannot pay it.
    void updateCoin(QOXUnitListMixDataSource* dataSource);
    // "before ⇒ after", the after part red at the cap and cyan when the level rises.
    void updateLevel(QOXUnitListMixDataSource* dataSource);
    // "before/cap⇒after/cap" of the limit-break preview, cyan when the level or the cap rises.
    void updateLevelinLimitBreak(QOXUnitListMixDataSource* dataSource);
    // "chosen/limit" while units and counted materials are listed apart; hidden otherwise.
    void updateSelectionCount(QOXUnitListMixDataSource* dataSource);

    // ---- the two grids ---------------------------------------------------------------------
    // Shows the unit grid in place of the material grid; false when either grid is missing or
    // the unit grid shows already.
    bool switchPickerToUnits();
    // Shows the material grid (tab 203) in place of the unit grid and fills it; false when either
    // grid is missing or the material grid shows already.
    bool switchPickerToMates();
    // Refills the material grid when it is shown.
    void updatePickerOfMates();
    // The material grid from the data source's counted materials; nothing for another class.
    void updateMateList(QOXUnitListDataSource* dataSource);
    // The rows of the material grid: first, when any, a row of up to four ids of the unit's
    // attribute (ids without a unit master record are never of it); then the other ids in order,
    // four a row, the last padded with -1 (always one such row); `rowsBefore` and `rowsAfter`
    // spacer rows of zeros around them.
    static void setCollectedIdsOfMateList(QOXPickerRows::Rows& rows, std::vector<int> ids, QOXUnit* baseUnit,
                                          int rowsBefore, int rowsAfter);

    // Not retained: the page owns this layer.
    virtual QOXUnitListMixMateSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListMixMateSelectLayerObserver* observer) { _observer = observer; }
    virtual KWSwallowTouchLayerOfTesselBuilder* getBottomTouchLayer() const { return _bottomTouchLayer.get(); }
    virtual void setBottomTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) { _bottomTouchLayer = layer; }
    virtual engine::Sprite* getBottomBoard() const { return _bottomBoard.get(); }
    virtual void setBottomBoard(engine::Sprite* sprite) { _bottomBoard = sprite; }
    virtual engine::ControlButton* getClearButton() const { return _clearButton.get(); }
    virtual void setClearButton(engine::ControlButton* button) { _clearButton = button; }
    virtual engine::ControlButton* getDecisionButton() const { return _decisionButton.get(); }
    virtual void setDecisionButton(engine::ControlButton* button) { _decisionButton = button; }
    virtual engine::Label* getCoinLabel() const { return _coinLabel.get(); }
    virtual void setCoinLabel(engine::Label* label) { _coinLabel = label; }
    virtual engine::Label* getExpLabel() const { return _expLabel.get(); }
    virtual void setExpLabel(engine::Label* label) { _expLabel = label; }
    virtual engine::Label* getLevelLabel() const { return _levelLabel.get(); }
    virtual void setLevelLabel(engine::Label* label) { _levelLabel = label; }
    virtual CCBLabelTTFShadow* getHasCoinLabel() const { return _hasCoinLabel.get(); }
    virtual void setHasCoinLabel(CCBLabelTTFShadow* label) { _hasCoinLabel = label; }
    virtual QOXMatePicker* getMatePicker() const { return _matePicker.get(); }
    virtual void setMatePicker(QOXMatePicker* picker) { _matePicker = picker; }
    virtual engine::Node* getSelectionCountNode() const { return _selectionCountNode.get(); }
    virtual void setSelectionCountNode(engine::Node* node) { _selectionCountNode = node; }
    virtual CCBLabelTTFShadow* getSelectionCountLabel() const { return _selectionCountLabel.get(); }
    virtual void setSelectionCountLabel(CCBLabelTTFShadow* label) { _selectionCountLabel = label; }

    // The left part of the level read-out, a child of the level label; null before the first.
    engine::Label* getLevelLeftLabel() const;

    // A new label of `old`'s font, place and scale in `old`'s place showing `right`, with a second
    // label of that font showing `left` ending where `right` begins, and the colour on the new
    // label; `old` leaves its parent. The new label, or null (and `old` kept) when none could be
    // made. Every bottom board's level read-out ("before ⇒ after") is drawn so.
    static engine::Label* replaceLevelLabel(engine::Label* old, const std::string& left, const std::string& right,
                                            const engine::Color3B& colour);
    // The left part `replaceLevelLabel` hung off `label`; null for none.
    static engine::Label* levelLeftLabelOf(const engine::Label* label);

    std::string getDumpClassName() const override { return "QOXUnitListMixMateSelectLayer"; }

private:
    // The page's data source as the training one; null for none or another class.
    QOXUnitListMixDataSource* mixDataSource() const;
    // The level label replaced as `replaceLevelLabel` does.
    void swapLevelLabel(const std::string& left, const std::string& right, const engine::Color3B& colour);
    // The icon's experience number in the colour; nothing without one.
    static void setExpColourOf(QOXUnitIcon* icon, const engine::Color3B& colour);

    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _bottomTouchLayer;
    engine::RefPtr<engine::Sprite> _bottomBoard;
    engine::RefPtr<engine::ControlButton> _clearButton;
    engine::RefPtr<engine::ControlButton> _decisionButton;
    engine::RefPtr<engine::Label> _coinLabel;
    engine::RefPtr<engine::Label> _expLabel;
    engine::RefPtr<engine::Label> _levelLabel;
    engine::RefPtr<CCBLabelTTFShadow> _hasCoinLabel;
    engine::RefPtr<QOXMatePicker> _matePicker;
    engine::RefPtr<engine::Node> _selectionCountNode;
    engine::RefPtr<CCBLabelTTFShadow> _selectionCountLabel;
    QOXUnitListMixMateSelectLayerObserver* _observer = nullptr;
};
