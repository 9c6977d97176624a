#pragma once

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"
#include "UnitMenu/Sell/QOXUnitPickerBySellListObserver.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXSellListSelectLayerObserver;
class QOXUnit;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitListDataSource;

// The sell page's screen: the unit grid of the sell picker and a board at the bottom with the
// units held against the room for them, the player's Silver, the units chosen against the most
// that may be sold at once (the count red at that limit), the Silver the sale brings and the
// summon tickets held (shown only while selling earns tickets), with the clear and decision
// buttons. Locked and leader units are always greyed, and every icon's price badge greys with it.
class QOXSellListSelectLayer : public QOXUnitListSelectBaseLayer, public QOXUnitPickerBySellListObserver {
public:
    static constexpr const char* kLoaderName = "QOXSellListSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitsell/QOXSellListSelectLayer.ccbi";
    static constexpr float kLineHeight = 134.0f;
    static constexpr float kTopExtraLineHeight = 114.0f;
    static constexpr float kBottomExtraLineHeight = 180.0f;
    // The tag of the chosen count hung on the selection label.
    static constexpr int kSelectedCountTag = 1;
    // A greyed icon's price.
    static constexpr engine::Color3B kGreyedPriceColour{188, 188, 188};

    ENGINE_CREATE_FUNC(QOXSellListSelectLayer)

    QOXSellListSelectLayer() = default;
    ~QOXSellListSelectLayer() override;

    // The layer read from its layout file with the sell picker's loader; null (with a log line)
    // when the file does not build or its root is another class.
    static QOXSellListSelectLayer* createFromCcbi();

    bool init() override { return QOXUnitListSelectBaseLayer::init(); }
    // The base's members, then "UnitCountLabel", "HasCoinLabel", "bottomTouchLayer", "bottomBoard",
    // "clearButton", "decisionButton", "coinLabel", "selectionLabel", "ticketCountLabel" and
    // "TicketCountNode". A node of another kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort buttons, then "actionOfClearButton" and "actionOfDecisionButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter; the unit count label without effects and the grid's row heights.
    void onEnter() override;

    // The base's grey-out of the row, then every icon's unit goes to the observer.
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override;
    // The base's grid, then the unit count, the player's Silver and the tickets.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // A locked or leader unit is never sold: always greyed. Else the base's rule.
    bool isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection, bool nextSelectable) override;
    // The base's grey-out, and the price badge greyed with it.
    void playGrayOutOfUnitIcon(QOXUnitIcon* icon) override;
    void stopGrayOutOfUnitIcon(QOXUnitIcon* icon) override;

    // The page becomes the sell picker's observer; nothing for a picker of another class.
    void setSellListObserver(QOXUnitPickerBySellListObserver* observer);
    void actionOfClearButton(engine::Ref* sender);
    void actionOfDecisionButton(engine::Ref* sender);

    // "has/all"; nothing without the label.
    void updateUnitCount(int has, int all);
    // The player's Silver from the menu scene's header; nothing outside the menu scene.
    void updateHasCoin();
    // The ticket node shows only while tickets are open, the count written then.
    void updateTicketCount(bool open, int count);
    // The sale's Silver, and the selection label made again as "/limit" with the chosen count
    // right-aligned in front of it, red from the limit on.
    void updateUnitSelection(int selected, int limit, int coins);
    // The chosen count in front of the selection label; null before the first update.
    engine::Label* getSelectedCountLabel() const;

    // Not retained: the page owns this layer.
    virtual QOXSellListSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXSellListSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }
    virtual CCBLabelTTFShadow* getHasCoinLabel() const { return _hasCoinLabel.get(); }
    virtual void setHasCoinLabel(CCBLabelTTFShadow* label) { _hasCoinLabel = label; }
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
    virtual engine::Label* getSelectionLabel() const { return _selectionLabel.get(); }
    virtual void setSelectionLabel(engine::Label* label) { _selectionLabel = label; }
    virtual engine::Label* getTicketCountLabel() const { return _ticketCountLabel.get(); }
    virtual void setTicketCountLabel(engine::Label* label) { _ticketCountLabel = label; }
    virtual engine::Node* getTicketCountNode() const { return _ticketCountNode.get(); }
    virtual void setTicketCountNode(engine::Node* node) { _ticketCountNode = node; }

    std::string getDumpClassName() const override { return "QOXSellListSelectLayer"; }

private:
    static void setPriceColourOf(QOXUnitIcon* icon, const engine::Color3B& colour);

    QOXSellListSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    engine::RefPtr<CCBLabelTTFShadow> _hasCoinLabel;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _bottomTouchLayer;
    engine::RefPtr<engine::Sprite> _bottomBoard;
    engine::RefPtr<engine::ControlButton> _clearButton;
    engine::RefPtr<engine::ControlButton> _decisionButton;
    engine::RefPtr<engine::Label> _coinLabel;
    engine::RefPtr<engine::Label> _selectionLabel;
    engine::RefPtr<engine::Label> _ticketCountLabel;
    engine::RefPtr<engine::Node> _ticketCountNode;
};
