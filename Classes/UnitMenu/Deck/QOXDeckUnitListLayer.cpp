/*
 * Draws the list part of a party sheet: a background sized to the party, a header that changes
 * with the display type, and one row per slot holding a card and a separator line. Rows are not
 * stored; they are looked up by tag under the node bound as "UnitListNode" each time, numbered
 * from 1. A redraw goes from the deck through background and header to the cards, which draw their
 * own units. Which slot is chosen is likewise held by the cards and asked from them.
 */
#include "UnitMenu/Deck/QOXDeckUnitListLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWControlButtonLoader.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckUnitLayer.h"
#include "UnitMenu/Deck/QOXDeckUnitLayerLoader.h"
#include "UnitMenu/Deck/QOXDeckUnitListLayerLoader.h"

#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <map>

namespace {

void setShown(engine::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

} // namespace

QOXDeckUnitListLayer::~QOXDeckUnitListLayer() = default;

QOXDeckUnitListLayer* QOXDeckUnitListLayer::createFromCcbi()
{
    // The slot cards and their buttons are nested in the same layout, so their loaders are handed
    // over under the class names the layout uses.
    return QOXDialogParts::readLayoutAs<QOXDeckUnitListLayer>(
        kLayoutFile, kLoaderName, QOXDeckUnitListLayerLoader::create(), true,
        {{QOXDeckUnitLayer::kLoaderName, QOXDeckUnitLayerLoader::create()},
         {"KWControlButton", KWControlButtonLoader::create()}});
}

bool QOXDeckUnitListLayer::init()
{
    return CCBCustomLayer::init();
}

void QOXDeckUnitListLayer::onEnter()
{
    CCBCustomLayer::onEnter();
}

bool QOXDeckUnitListLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Each table pairs a layout name with the field that receives the node. The names have to
    // match the layout letter for letter, so a key changed only here would leave its field empty.
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> frames = {
        {"FrameScaleSprite", &_frameScaleSprite}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"LSkillMarkSprite", &_lSkillMarkSprite}};
    const std::map<std::string, engine::RefPtr<CCBLabelTTFSharpShadow>*> shadowed = {
        {"LSkillNameLabel", &_lSkillNameLabel}, {"LSkillDetailLabel", &_lSkillDetailLabel}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"DsiplaySwitchingLabel", &_dsiplaySwitchingLabel}, {"LSkillChangeLabel", &_lSkillChangeLabel}};
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"UnitListNode", &_unitListNode}};
    return MemberBinding::bindListed(memberName, node, kLoaderName, frames, sprites, shadowed, labels, nodes);
}

bool QOXDeckUnitListLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                  const engine::Value& value)
{
    if (target != this) {
        return false;
    }
    // Every custom property set on this layer is kept under its name; calcBGHeight later reads the
    // frame heights back from there.
    addProperty(name, value);
    return true;
}

engine::MenuItemHandler QOXDeckUnitListLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXDeckUnitListLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

// ---- drawing ----------------------------------------------------------------------------------

void QOXDeckUnitListLayer::update(QOXDeck* deck, int displayType)
{
    // With a null deck the background keeps its last picture and size, while the header is cleared
    // and all rows are hidden.
    updateBg(deck);
    updateHeader(deck, displayType);
    updateUnit(deck, displayType);
}

float QOXDeckUnitListLayer::calcBGHeight(QOXDeck* deck) const
{
    if (deck == nullptr) {
        return kDefaultFrameHeight;
    }
    // The slot count is part of the property name, so the layout can give each party size its own
    // height; a party of 6 looks up the name built with 6.
    return getFloatProperty(StringTranslator::withNumbers(kFrameHeightProperty, {deck->getMaxUnitNum()}),
                            kDefaultFrameHeight);
}

std::string QOXDeckUnitListLayer::getFramePicture(const QOXDeck* deck)
{
    if (deck == nullptr) {
        return kFramePicture;
    }
    // Tested before the bench, so a many-battle party gets the tower frame whatever its bench flag
    // says.
    if (deck->isManyBattle()) {
        return kTowerFramePicture;
    }
    // Only a valid friend bench whose flag is not 1 gets past this test to the plain frame.
    if (deck->getFriendBenchFlag() == 1 || !deck->isValidFriendBench()) {
        return kBenchFramePicture;
    }
    return kFramePicture;
}

void QOXDeckUnitListLayer::updateBg(QOXDeck* deck)
{
    if (deck == nullptr) {
        return;
    }
    // Loaded before anything is resized, so a picture that fails to load leaves the old frame and
    // the old height together.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(getFramePicture(deck));
    if (texture == nullptr) {
        return;
    }
    const float height = calcBGHeight(deck);
    setContentSize(engine::Size(getContentSize().width, height));
    if (!_frameScaleSprite) {
        return;
    }
    const engine::Size size = texture->getContentSize();
    if (engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0.0f, 0.0f, size.width, size.height))) {
        _frameScaleSprite->setSpriteFrame(frame);
    }
    // The width is the picture's own and only the height is stretched: a picture 600 wide with a
    // height of 800 gives 600 by 800. It follows the frame change so that this size is the one
    // that stays.
    _frameScaleSprite->setPreferredSize(engine::Size(size.width, height));
}

void QOXDeckUnitListLayer::updateHeader(QOXDeck* deck, int displayType)
{
    // All five are hidden first, so nothing from the previous display type remains and each branch
    // below shows only its own. The casts give the mixed sprite and label pointers one common type
    // for the list.
    for (engine::Node* node :
         {static_cast<engine::Node*>(_lSkillMarkSprite.get()), static_cast<engine::Node*>(_lSkillNameLabel.get()),
          static_cast<engine::Node*>(_lSkillDetailLabel.get()),
          static_cast<engine::Node*>(_dsiplaySwitchingLabel.get()),
          static_cast<engine::Node*>(_lSkillChangeLabel.get())}) {
        setShown(node, false);
    }
    if (deck == nullptr) {
        return;
    }
    if (displayType == 1) {
        setShown(_dsiplaySwitchingLabel.get(), true);
        return;
    }
    if (displayType == 4) {
        setShown(_lSkillChangeLabel.get(), true);
        return;
    }
    setShown(_lSkillMarkSprite.get(), true);
    setShown(_lSkillNameLabel.get(), true);
    setShown(_lSkillDetailLabel.get(), true);
    // Slot 1 is the leader's, and its skill is shown for every display type other than 1 and 4.
    QOXUnit* leader = deck->getUnit(1);
    if (_lSkillNameLabel) {
        _lSkillNameLabel->setString(QOXUnitHelper::generateSkillName(leader, "None"));
    }
    if (_lSkillDetailLabel) {
        _lSkillDetailLabel->setString(QOXUnitHelper::generateSkillDesc(leader, ""));
    }
}

void QOXDeckUnitListLayer::updateUnit(QOXDeck* deck, int displayType)
{
    // No upper bound is needed: the loop ends at the first slot lacking its row, card or line.
    // Tags must therefore run without gaps, and even the last row needs a line. With 6 rows and a
    // party of 5, rows 1 to 5 are drawn, row 6 is hidden and slot 7 ends the loop.
    for (int slot = 1;; ++slot) {
        engine::Node* row = getDeckUnitRootNode(slot);
        QOXDeckUnitLayer* card = getDeckUnitLayer(slot);
        engine::Node* line = getDeckUnitLine(slot);
        if (row == nullptr || card == nullptr || line == nullptr) {
            return;
        }
        if (deck != nullptr && slot <= deck->getMaxUnitNum()) {
            // The line separates a row from the next, so the party's last row goes without.
            line->setVisible(slot != deck->getMaxUnitNum());
            row->setVisible(true);
            card->setEnabled(true);
            card->update(deck, slot, deck->getUnit(slot), displayType);
        } else {
            row->setVisible(false);
            // The card is not redrawn here, so it keeps its last state, selection included.
            card->setEnabled(false);
        }
    }
}

// ---- rows -------------------------------------------------------------------------------------

engine::Node* QOXDeckUnitListLayer::getDeckUnitRootNode(int slot) const
{
    return _unitListNode ? _unitListNode->getChildByTag(slot) : nullptr;
}

QOXDeckUnitLayer* QOXDeckUnitListLayer::getDeckUnitLayer(int slot) const
{
    engine::Node* row = getDeckUnitRootNode(slot);
    // A child of another class counts as no card, which also ends the loops over the cards.
    return row != nullptr ? dynamic_cast<QOXDeckUnitLayer*>(row->getChildByTag(kTagUnitLayer)) : nullptr;
}

engine::Node* QOXDeckUnitListLayer::getDeckUnitLine(int slot) const
{
    engine::Node* row = getDeckUnitRootNode(slot);
    return row != nullptr ? row->getChildByTag(kTagUnitLine) : nullptr;
}

// The cards do not retain the observer, so it has to be replaced or set to null here before it is
// destroyed.
void QOXDeckUnitListLayer::setUnitLayerObserver(QOXDeckUnitLayerObserver* observer)
{
    for (int slot = 1; QOXDeckUnitLayer* card = getDeckUnitLayer(slot); ++slot) {
        card->setObserver(observer);
    }
}

void QOXDeckUnitListLayer::unselectedDeckUnitLayers()
{
    for (int slot = 1; QOXDeckUnitLayer* card = getDeckUnitLayer(slot); ++slot) {
        card->unselected();
    }
}

int QOXDeckUnitListLayer::getSelectedDeckInNumber() const
{
    for (int slot = 1; QOXDeckUnitLayer* card = getDeckUnitLayer(slot); ++slot) {
        if (card->isSelected()) {
            return slot;
        }
    }
    // Slots start at 1, which leaves 0 free to mean that no card is selected.
    return 0;
}

void QOXDeckUnitListLayer::updateSelectedDeckUnitLayer(int slot)
{
    // Works as a toggle that leaves at most one card selected. With slot 2 selected, a call with 4
    // moves the selection to 4, and a second call with 4 clears it. A slot without a card, such as
    // 0, just clears the selection.
    QOXDeckUnitLayer* chosen = getDeckUnitLayer(slot);
    if (chosen != nullptr && chosen->isSelected()) {
        chosen->unselected();
        return;
    }
    unselectedDeckUnitLayers();
    if (chosen != nullptr) {
        chosen->selected();
    }
}
