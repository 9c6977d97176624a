#pragma once

#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXUnit;
class QOXUnitIcon;
class QOXUnitIconTableCell;
class QOXUnitListDataSource;
class QOXUnitListBreakthroughMateSelectLayerObserver;

// The limit-break material page's screen: the unit grid of the unit list select layer in
// multi-selection, and a board at the bottom with the Silver price of the choice, the level cap
// before and after, the player's Silver, and the clear and decision buttons. Buttons and drawn rows
// go to the observer, the page; without one they are dropped.
class QOXUnitListBreakthroughMateSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListBreakthroughMateSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitbreakthrough/QOXUnitListBreakthroughMateSelectLayer.ccbi";
    // The grid's rows on this page, in points.
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 70.0f;
    static constexpr float kBottomExtraLineHeight = 280.0f;
    // A cap that the choice raises.
    static constexpr engine::Color3B kRaisedColour{0, 255, 255};

    ENGINE_CREATE_FUNC(QOXUnitListBreakthroughMateSelectLayer)

    QOXUnitListBreakthroughMateSelectLayer() = default;
    ~QOXUnitListBreakthroughMateSelectLayer() override;

    // The layer read from its layout file, connected to its plain picker; null (with a log line)
    // when the file does not build or its root is another class.
    static QOXUnitListBreakthroughMateSelectLayer* createFromCcbi();

    // The base's members, then the board's: "bottomTouchLayer", "bottomBoard", "clearButton",
    // "decisionButton", "coinLabel", "levelLabel" and "HasCoinLabel". A node of another kind is
    // logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort buttons, then "actionOfClearButton" and "actionOfDecisionButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter, then multi-selection and this page's row heights.
    void onEnter() override;
    // The picker's tabs change nothing here.
    void updateModeType(int mode) override;

    // The base's grey-out of the row, then every icon's unit goes to the observer.
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override;
    // The base's grid, then the board and the player's Silver.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The base's rule; and every unit the material page would refuse.
    bool isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection, bool nextSelectable) override;

    void actionOfClearButton(engine::Ref* sender);
    void actionOfDecisionButton(engine::Ref* sender);

    // The price (red when the player cannot pay it) and "before ⇒ after" of the cap (" Max" in red
    // at the ceiling, cyan when the cap rises); nothing for a data source of another class. Each
    // read-out is skipped without its label.
    void updateSelectionInfo(QOXUnitListDataSource* dataSource);
    // The player's Silver from the menu scene's header; nothing outside the menu scene.
    void updateHasCoin();

    // Not retained: the page owns this layer.
    virtual QOXUnitListBreakthroughMateSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListBreakthroughMateSelectLayerObserver* observer) { _observer = observer; }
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
    virtual engine::Label* getLevelLabel() const { return _levelLabel.get(); }
    virtual void setLevelLabel(engine::Label* label) { _levelLabel = label; }
    virtual CCBLabelTTFShadow* getHasCoinLabel() const { return _hasCoinLabel.get(); }
    virtual void setHasCoinLabel(CCBLabelTTFShadow* label) { _hasCoinLabel = label; }

    // The "before ⇒" part of the level read-out, a child of the level label; null before the first.
    engine::Label* getLevelLeftLabel() const;

    std::string getDumpClassName() const override { return "QOXUnitListBreakthroughMateSelectLayer"; }

private:
    QOXUnitListBreakthroughMateSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _bottomTouchLayer;
    engine::RefPtr<engine::Sprite> _bottomBoard;
    engine::RefPtr<engine::ControlButton> _clearButton;
    engine::RefPtr<engine::ControlButton> _decisionButton;
    engine::RefPtr<engine::Label> _coinLabel;
    engine::RefPtr<engine::Label> _levelLabel;
    engine::RefPtr<CCBLabelTTFShadow> _hasCoinLabel;
};
