#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerObserver.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXDeck;
class QOXDeckUnitLayer;
class QOXDeckUnitScrollLayerObserver;
class QOXUnit;

// The sheet of the party on the party page: the slot list and a row of buttons (Deck with the
// party's cost on it, Bench, Home and Defence for an ordinary party, Many for the tower party),
// placed below the list or, for a tall sheet, above it. It passes its buttons' and its cards'
// events to its observer, the page's UI layer.
class QOXDeckUnitScrollLayer : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver,
                               public QOXDeckUnitLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXDeckUnitScrollLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckUnitScrollLayer.ccbi";
    // The sheet is the slot list's frame and this much for the button row.
    static constexpr float kButtonAreaHeight = 144.0f;
    // The gap between the button row and the list when the row is above it.
    static constexpr float kButtonGap = 10.0f;

    static constexpr const char* kBenchOnPicture = "phtml/img/qox/deck/btn_set-sub.png";
    static constexpr const char* kBenchOffPicture = "phtml/img/qox/deck/btn_set-sub_.png";
    static constexpr const char* kHomeOnPicture = "phtml/img/qox/deck/btn_set-home_.png";
    static constexpr const char* kHomeOffPicture = "phtml/img/qox/deck/btn_set-home.png";
    static constexpr const char* kDefenceOnPicture = "phtml/img/qox/deck/btn_set-defence_.png";
    static constexpr const char* kDefenceOffPicture = "phtml/img/qox/deck/btn_set-defence.png";

    ENGINE_CREATE_FUNC(QOXDeckUnitScrollLayer)

    QOXDeckUnitScrollLayer() = default;
    ~QOXDeckUnitScrollLayer() override;

    // A sheet read from its own layout file and set up; null (with a log line) without the file or
    // when its root is of another class. The page gets its sheet from the UI layer's layout.
    static QOXDeckUnitScrollLayer* createFromCcbi();

    bool init() override;
    // Sets the sheet up (initAtLoaded) each time it enters the stage.
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The sheet has no menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfDeckButton", "actionOfBenchButton", "actionOfHomeButton", "actionOfDefenceButton",
    // "actionOfManyButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The cards' events, passed on with the same arguments (a form choice as
    // tappedOfUnitWithDisplaySwitching); nothing without an observer.
    void tappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void doubleTappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void longTappedOfUnit(int deckNumber, int slot, QOXUnit* unit) override;
    void changeDisplayUnit(int deckNumber, QOXUnit* unit, int masterCardId) override;
    void tappedOfEquipment(int category, QOXUnit* unit) override;
    void longTappedOfEquipment(int category, QOXUnit* unit) override;

    // Puts the cost label on the Deck button, keeps the places the layout gives the list, the
    // button row and the buttons, and makes the sheet the observer of every card.
    virtual void initAtLoaded();
    virtual QOXDeckUnitScrollLayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckUnitScrollLayerObserver* observer) { _observer = observer; }
    virtual engine::Node* getCcbButtonNode() const { return _buttonNode.get(); }
    virtual engine::Label* getCcbCostLabel() const { return _costLabel.get(); }
    virtual QOXDeckUnitListLayer* getCcbUnitListLayer() const { return _unitListLayer.get(); }
    virtual engine::ControlButton* getCcbDeckButton() const { return _deckButton.get(); }
    virtual engine::ControlButton* getCcbBenchButton() const { return _benchButton.get(); }
    virtual engine::ControlButton* getCcbHomeButton() const { return _homeButton.get(); }
    virtual engine::ControlButton* getCcbDefenceButton() const { return _defenceButton.get(); }
    virtual engine::ControlButton* getCcbManyButton() const { return _manyButton.get(); }

    // Buttons, cost and slot list for the party (null: no party) as the display type asks; the
    // Defence and Home buttons only as the page offers them.
    void update(QOXDeck* deck, int costMax, int displayType, bool showDefence, bool showHome);
    // The slot list's frame for the party and the button area.
    float calcContentHeightByDeck(QOXDeck* deck) const;
    // The button row above or below the slot list.
    void applyLayoutButtonTop();
    void applyLayoutButtonBottom();
    bool isButtonLayoutTop() const { return _buttonLayoutTop; }

    // The slot list's operations of the same names; null or 0 without a list.
    QOXDeckUnitLayer* getDeckUnitLayer(int slot) const;
    void updateSelectedDeckUnitLayer(int slot);
    void unselectedDeckUnitLayers();
    int getSelectedDeckInNumber() const;

    void actionOfDeckButton(engine::Ref* sender);
    void actionOfBenchButton(engine::Ref* sender);
    void actionOfHomeButton(engine::Ref* sender);
    void actionOfDefenceButton(engine::Ref* sender);
    void actionOfManyButton(engine::Ref* sender);

    std::string getDumpClassName() const override { return "QOXDeckUnitScrollLayer"; }

protected:
    void updateButtonPositions(QOXDeck* deck, bool showDefence, bool showHome);
    void updateCost(QOXDeck* deck, int costMax);
    void updateBenchButton(QOXDeck* deck);
    void updateHomeButton(QOXDeck* deck);
    void updateDefenceButton(QOXDeck* deck);
    void updateManyButton(QOXDeck* deck);
    void updateUnitList(QOXDeck* deck, int displayType);
    void applyPositionsToSubLayers();

private:
    QOXDeckUnitScrollLayerObserver* _observer = nullptr;
    float _deckButtonX = 0.0f;
    float _benchButtonX = 0.0f;
    float _homeButtonX = 0.0f;
    bool _buttonLayoutTop = false;
    bool _positionsSaved = false;
    engine::Vec2 _unitListPosition;
    engine::Vec2 _buttonNodePosition;
    engine::Vec2 _defenceButtonPosition;
    engine::RefPtr<engine::Node> _buttonNode;
    engine::RefPtr<engine::Label> _costLabel;
    engine::RefPtr<QOXDeckUnitListLayer> _unitListLayer;
    engine::RefPtr<engine::ControlButton> _deckButton;
    engine::RefPtr<engine::ControlButton> _benchButton;
    engine::RefPtr<engine::ControlButton> _homeButton;
    engine::RefPtr<engine::ControlButton> _defenceButton;
    engine::RefPtr<engine::ControlButton> _manyButton;
};
