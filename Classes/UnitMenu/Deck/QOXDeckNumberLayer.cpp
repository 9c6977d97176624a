/*
 * Draws one party button and passes its taps on. createFromCcbi reads the layout, whose named
 * nodes reach the members through onAssignMember, and only then hands over the party for the first
 * drawing. Later calls to update read the party again, so a changed leader or home setting shows
 * without building a new button. The small pictures are child sprites found by tag, and each
 * redraw removes the old one before it decides whether to add another. Nodes the layout did not
 * supply are skipped where sprites are shown or added.
 */
#include "UnitMenu/Deck/QOXDeckNumberLayer.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckNumberLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckNumberLayerObserver.h"

#include <map>

namespace {

// Both states take the same picture, so a press does not switch the button to another background.
constexpr auto kNormalAndHighlighted = engine::Control::State::NORMAL | engine::Control::State::HIGH_LIGHTED;

// A picture at its bottom-left corner, tagged, on the node; nothing when the picture does not load.
void addCornerSprite(engine::Node* parent, const std::string& file, int tag, engine::Vec2 position, float scale)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        return;
    }
    // The tag is how the next redraw finds this sprite to remove it.
    sprite->setTag(tag);
    // With the anchor at the bottom-left corner, the position names that corner whatever the scale
    // is.
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->setScale(scale);
    sprite->setPosition(position);
    parent->addChild(sprite);
}

} // namespace

QOXDeckNumberLayer::~QOXDeckNumberLayer()
{
    _observer = nullptr;
}

QOXDeckNumberLayer* QOXDeckNumberLayer::createFromCcbi(QOXDeck* deck, int number, bool active)
{
    QOXDeckNumberLayer* layer = LayoutFileReader::readAs<QOXDeckNumberLayer>(
        kLayoutFile, kLoaderName, QOXDeckNumberLayerLoader::create(), kLoaderName, "no party number button from ");
    // The drawing waits until the file is read, because the button and sprites it works on are
    // bound during the reading.
    if (layer != nullptr) {
        layer->initAtLoaded(deck, number, active);
    }
    return layer;
}

bool QOXDeckNumberLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXDeckNumberLayer::onEnter()
{
    CCBCustomLayer::onEnter();
    if (_numberButton) {
        _numberButton->setSwallowsTouches(false);
        _numberButton->setValidMoveDistanceAsTap(kTapDistance);
    }
}

bool QOXDeckNumberLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Names meant for another object are refused and leave the members alone.
    if (target != this) {
        return false;
    }
    // The tables hold the addresses of the members, so the binder can fill the member whose name
    // matches.
    const std::map<std::string, engine::RefPtr<KWControlButton>*> buttons = {{"NumberButton", &_numberButton}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"PartyNumber", &_numSprite},
                                                                            {"PartyDefense", &_defenseSprite}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, buttons, sprites);
}

engine::MenuItemHandler QOXDeckNumberLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXDeckNumberLayer::onResolveControlSelector(engine::Ref* target,
                                                                    const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfNumberButton") {
        return {};
    }
    // The handler holds a bare pointer to this layer, so it must not be called after the layer is
    // gone. The control event number is dropped.
    return [this](engine::Ref* sender, int) { actionOfNumberButton(sender); };
}

// Both fields must be set before update, since its drawing steps read them instead of taking
// arguments.
void QOXDeckNumberLayer::initAtLoaded(QOXDeck* deck, int number, bool active)
{
    _deck = deck;
    _deckNumber = number;
    update(active);
}

void QOXDeckNumberLayer::update(bool active)
{
    // Only the background depends on the active flag; the leader icon and the home mark come from
    // the party alone.
    updateButtonImage(active);
    updateLeaderImage();
    updateHomeMark();
}

std::string QOXDeckNumberLayer::buttonPicture(int number, bool defense, bool active)
{
    // The tower check comes first, so that party has one picture whatever the two flags say. For
    // other parties, defence and active together give "btn_party_defense-active.png", and active
    // alone gives "btn_party_active.png".
    if (QOXDeck::isManyBattleNumber(number)) {
        return kTowerPicture;
    }
    const std::string base = std::string(kPictureFolder) + "btn_party_";
    if (defense) {
        return base + (active ? "defense-active.png" : "defense-nomal.png");
    }
    return base + (active ? "active.png" : "nomal.png");
}

// Party 3 gives "phtml/img/qox/deck/btn_party_num3.png".
std::string QOXDeckNumberLayer::numberPicture(int number)
{
    return std::string(kPictureFolder) + "btn_party_num" + std::to_string(number) + ".png";
}

void QOXDeckNumberLayer::updateButtonImage(bool active)
{
    const bool tower = QOXDeck::isManyBattleNumber(_deckNumber);
    // A tower party or a missing party never counts as defence, which also hides the defence mark
    // below.
    const bool defense = !tower && _deck != nullptr && _deck->isDefense();
    KWControlButton::setBackgroundSpriteForStates(_numberButton.get(), buttonPicture(_deckNumber, defense, active),
                                                  kNormalAndHighlighted);
    if (_numSprite) {
        _numSprite->setVisible(!tower);
        // The tower party has its number hidden, so no number picture is looked up for it.
        if (!tower) {
            _numSprite->setTexture(numberPicture(_deckNumber));
        }
    }
    if (_defenseSprite) {
        _defenseSprite->setVisible(defense);
    }
}

void QOXDeckNumberLayer::updateLeaderImage()
{
    if (!_numberButton) {
        return;
    }
    // The old icon goes before the leader is checked: a party that has lost its leader ends up
    // without an icon, and repeated updates do not pile icons up.
    _numberButton->removeChildByTag(kLeaderIconTag);
    QOXUnit* leader = _deck != nullptr ? _deck->getLeaderUnit() : nullptr;
    if (leader == nullptr) {
        return;
    }
    addCornerSprite(_numberButton.get(),
                    ResourcesManager::sharedManager()->getUnitIconFileNameByID(leader->getMaster().m_card_id),
                    kLeaderIconTag, engine::Vec2(kLeaderIconX, kLeaderIconY), kLeaderIconScale);
}

void QOXDeckNumberLayer::updateHomeMark()
{
    if (!_numberButton) {
        return;
    }
    // Removing the mark first also clears it from a party that is no longer the home party.
    _numberButton->removeChildByTag(kHomeMarkTag);
    if (_deck != nullptr && _deck->isHome()) {
        addCornerSprite(_numberButton.get(), kHomeMarkPicture, kHomeMarkTag, engine::Vec2(0.0f, 0.0f), 1.0f);
    }
}

void QOXDeckNumberLayer::actionOfNumberButton(engine::Ref*)
{
    if (_observer != nullptr) {
        // The column may be rebuilt by the answer, which drops this button.
        engine::RefPtr<QOXDeckNumberLayer> keep(this);
        _observer->tappedDeckNumber(this);
    }
}
