#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWControlButton.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"

#include <string>

class QOXDeck;
class QOXDeckNumberLayerObserver;

// One button of the party number column: the party's number picture on a background that tells
// the main (active) party and the defence party apart, the tower party's own picture for party 0,
// a small icon of the party's leader and the home mark. A tap goes to the observer; a finger that
// drags over the button scrolls the column instead.
class QOXDeckNumberLayer : public CCBCustomLayer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXDeckNumberLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/deck/QOXDeckNumberLayer.ccbi";
    static constexpr const char* kPictureFolder = "phtml/img/qox/deck/";
    static constexpr const char* kTowerPicture = "phtml/img/qox/deck/btn_party-0_n.png";
    static constexpr const char* kHomeMarkPicture = "phtml/sp/image/button/btn_party_home.png";
    static constexpr int kLeaderIconTag = 10;
    static constexpr int kHomeMarkTag = 11;
    static constexpr float kLeaderIconScale = 0.38f;
    static constexpr float kLeaderIconX = 63.0f;
    static constexpr float kLeaderIconY = 69.0f;
    // A touch that moved this far is a drag of the column, not a tap.
    static constexpr float kTapDistance = 30.0f;

    ENGINE_CREATE_FUNC(QOXDeckNumberLayer)

    QOXDeckNumberLayer() = default;
    ~QOXDeckNumberLayer() override;

    // The button read from its layout file and drawn for the party; null (with a log line) without
    // the file or when its root is of another class.
    static QOXDeckNumberLayer* createFromCcbi(QOXDeck* deck, int number, bool active);

    // The button has no menu items.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfNumberButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Keeps the party (not retained: the container keeps it) and its number, then draws it.
    virtual void initAtLoaded(QOXDeck* deck, int number, bool active);
    virtual QOXDeckNumberLayerObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckNumberLayerObserver* observer) { _observer = observer; }
    virtual int getDeckNumber() const { return _deckNumber; }
    virtual QOXDeck* getDeck() const { return _deck; }
    virtual engine::Sprite* getNumSprite() const { return _numSprite.get(); }
    virtual void setNumSprite(engine::Sprite* sprite) { _numSprite = sprite; }
    virtual engine::Sprite* getDefenseSprite() const { return _defenseSprite.get(); }
    virtual void setDefenseSprite(engine::Sprite* sprite) { _defenseSprite = sprite; }

    bool init() override;
    // The button lets its touches through to the column and counts only short moves as taps.
    void onEnter() override;
    // "NumberButton", "PartyNumber", "PartyDefense".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Background and number, leader icon and home mark, for the party as it is now.
    void update(bool active);
    // The background of the case (tower, defence or plain; active or not) and the number and
    // defence mark shown or hidden to match.
    void updateButtonImage(bool active);
    // The leader's icon on the button when slot 1 holds a unit.
    void updateLeaderImage();
    // The home mark on the button when this is the home party.
    void updateHomeMark();

    void actionOfNumberButton(engine::Ref* sender);

    KWControlButton* getNumberButton() const { return _numberButton.get(); }

    // The background picture of a case.
    static std::string buttonPicture(int number, bool defense, bool active);
    // The number picture of a party.
    static std::string numberPicture(int number);

    std::string getDumpClassName() const override { return "QOXDeckNumberLayer"; }

private:
    QOXDeckNumberLayerObserver* _observer = nullptr;
    int _deckNumber = 0;
    QOXDeck* _deck = nullptr;
    engine::RefPtr<KWControlButton> _numberButton;
    engine::RefPtr<engine::Sprite> _numSprite;
    engine::RefPtr<engine::Sprite> _defenseSprite;
};
