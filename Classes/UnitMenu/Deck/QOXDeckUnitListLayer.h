#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/CustomPropertyHandler.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class QOXDeck;
class QOXDeckUnitLayer;
class QOXDeckUnitLayerObserver;

// The slot list of the party sheet: the frame, sized for the party's slot count from the layout's
// "BG_H_<count>" custom properties; the header line (the leader's skill, or the text of the
// display-form choice or of a reorder); and one row per slot, each a slot card over a separator
// line, shown for the party's slots and hidden (their cards disabled) beyond them.
class QOXDeckUnitListLayer : public CCBCustomLayer,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver,
                             public CCCB::CustomPropertyHandler {
public:
    static constexpr const char* kLoaderName = "QOXDeckUnitListLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckUnitListLayer.ccbi";
    // The row's card and its separator line.
    static constexpr int kTagUnitLayer = 100;
    static constexpr int kTagUnitLine = 101;
    // "BG_H_" followed by the slot count.
    static constexpr const char* kFrameHeightProperty = "BG_H_%d";
    // The frame height when the layout gives none for the party.
    static constexpr float kDefaultFrameHeight = 674.0f;

    static constexpr const char* kTowerFramePicture = "phtml/sp/image/battletower/bg_party-frame_battletower.png";
    static constexpr const char* kBenchFramePicture = "phtml/img/qox/deck/bg_party-frame.png";
    static constexpr const char* kFramePicture = "phtml/img/qox/deck/bg_party-frame_.png";

    ENGINE_CREATE_FUNC(QOXDeckUnitListLayer)

    QOXDeckUnitListLayer() = default;
    ~QOXDeckUnitListLayer() override;

    // A list read from its own layout file; null (with a log line) without the file or when its
    // root is of another class. The sheet's layout carries the page's list instead.
    static QOXDeckUnitListLayer* createFromCcbi();

    bool init() override;
    void onEnter() override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Keeps every custom property of the list's file.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;
    // The list has no buttons of its own.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual engine::Scale9Sprite* getCcbFrameScaleSprite() const { return _frameScaleSprite.get(); }
    virtual engine::Sprite* getCcbLSkillMarkSprite() const { return _lSkillMarkSprite.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbLSkillNameLabel() const { return _lSkillNameLabel.get(); }
    virtual CCBLabelTTFSharpShadow* getCcbLSkillDetailLabel() const { return _lSkillDetailLabel.get(); }
    virtual engine::Label* getCcbDsiplaySwitchingLabel() const { return _dsiplaySwitchingLabel.get(); }
    virtual engine::Label* getCcbLSkillChangeLabel() const { return _lSkillChangeLabel.get(); }
    virtual engine::Node* getCcbUnitListNode() const { return _unitListNode.get(); }

    // Frame, header and rows for the party as the display type asks.
    void update(QOXDeck* deck, int displayType);
    void updateBg(QOXDeck* deck);
    void updateHeader(QOXDeck* deck, int displayType);
    void updateUnit(QOXDeck* deck, int displayType);

    // The frame height for the party's slot count; 674 for a null party or without the property.
    float calcBGHeight(QOXDeck* deck) const;
    // The frame picture of the party: the tower's, the one of a party without an open bench
    // slot (its bench is on, or it cannot have one), or the one showing the bench slot (also for
    // a null party).
    static std::string getFramePicture(const QOXDeck* deck);

    // The slot's row, its card and its line; null when missing.
    engine::Node* getDeckUnitRootNode(int slot) const;
    QOXDeckUnitLayer* getDeckUnitLayer(int slot) const;
    engine::Node* getDeckUnitLine(int slot) const;

    // The observer of the cards of slots 1, 2, ... up to the first slot without a card.
    void setUnitLayerObserver(QOXDeckUnitLayerObserver* observer);
    void unselectedDeckUnitLayers();
    // The lowest slot whose card is selected; 0 when none is.
    int getSelectedDeckInNumber() const;
    // A selected card is deselected; any other becomes the only selected card.
    void updateSelectedDeckUnitLayer(int slot);

    std::string getDumpClassName() const override { return "QOXDeckUnitListLayer"; }

private:
    engine::RefPtr<engine::Scale9Sprite> _frameScaleSprite;
    engine::RefPtr<engine::Sprite> _lSkillMarkSprite;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillNameLabel;
    engine::RefPtr<CCBLabelTTFSharpShadow> _lSkillDetailLabel;
    engine::RefPtr<engine::Label> _dsiplaySwitchingLabel;
    engine::RefPtr<engine::Label> _lSkillChangeLabel;
    engine::RefPtr<engine::Node> _unitListNode;
};
