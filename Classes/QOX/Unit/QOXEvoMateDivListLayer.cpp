/*
 * Fills one evolution page from a record and the held counts. The record gives the evolved unit's
 * id and the material ids; the slot helper decides which materials are dark and draws them, while
 * this layer supplies the count text. Nodes are found by tag, not through bound members, so the
 * tags must match the layout. Entry and exit fades work on the whole page and are independent of
 * the filling.
 */
#include "QOX/Unit/QOXEvoMateDivListLayer.h"

#include "Core/Json/DataConverter.h"
#include "Core/MasterData/EvoMasterData.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXEvoMateDivListLayerLoader.h"
#include "QOX/Unit/QOXEvoMateSlots.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace {

// The count is written in full, so 120 reads "Held:120", where the single-row layer caps its text.
std::string heldText(int held)
{
    return "Held:" + std::to_string(held);
}

// Ids keep the column order, which is also the slot order. A null record gives all zeros, and an
// id of 0 stands for no material: drawSlot hides such a slot.
QOXEvoMateSlots::MateIds mateIds(engine::Dictionary* record)
{
    QOXEvoMateSlots::MateIds ids{};
    if (record == nullptr) {
        return ids;
    }
    const char* columns[] = {EvoMasterData::KEY_EVO_MATE1_ID, EvoMasterData::KEY_EVO_MATE2_ID,
                             EvoMasterData::KEY_EVO_MATE3_ID, EvoMasterData::KEY_EVO_MATE4_ID,
                             EvoMasterData::KEY_EVO_MATE5_ID};
    for (int i = 0; i < QOXEvoMateSlots::kSlotCount; ++i) {
        ids[i] = DataConverter::toInt(record->objectForKey(columns[i]), 0);
    }
    return ids;
}

// Walks the whole subtree, because a node passes its opacity on only if its own switch is set.
// Children added afterwards are not covered.
void cascadeOpacity(engine::Node* node)
{
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren()) {
        cascadeOpacity(child);
    }
}

} // namespace

QOXEvoMateDivListLayer* QOXEvoMateDivListLayer::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEvoMateDivListLayer>(kLayoutFile, kLoaderName,
                                                                QOXEvoMateDivListLayerLoader::create(), true);
}

bool QOXEvoMateDivListLayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

engine::MenuItemHandler QOXEvoMateDivListLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXEvoMateDivListLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXEvoMateDivListLayer::updateEvoMate(engine::Dictionary* record, engine::Dictionary* counts)
{
    if (record == nullptr || counts == nullptr) {
        // Id 0 hides the evolved unit, so nothing from an earlier record stays on screen.
        updateEvoBaseNode(0);
        QOXEvoMateSlots::hideSlots(this);
        return;
    }
    updateEvoBaseNode(DataConverter::toInt(record->objectForKey(EvoMasterData::KEY_EVO_ID), 0));
    const std::map<int, bool> dark = getEvoMateBlackVisible(record, counts);
    const QOXEvoMateSlots::MateIds ids = mateIds(record);
    for (int i = 0; i < QOXEvoMateSlots::kSlotCount; ++i) {
        const int tag = QOXEvoMateSlots::kFirstSlotTag + i;
        // at() throws for an unknown tag; darkSlots makes an entry for each slot over this same
        // range, so the two loops must keep the same bounds.
        updateEvoMateNode(ids[i], counts, dark.at(tag), tag);
    }
}

void QOXEvoMateDivListLayer::updateEvoBaseNode(int cardId)
{
    engine::Node* node = getChildByTag(kTagEvolvedUnit);
    if (node == nullptr) {
        return;
    }
    auto* picture = node->getChildByTag<engine::Sprite>(kTagEvolvedPicture);
    // The whole node is hidden, not just the picture, so no frame is left around an empty space.
    if (cardId <= 0 || picture == nullptr) {
        node->setVisible(false);
        return;
    }
    node->setVisible(true);
    picture->initWithFile(ResourcesManager::sharedManager()->getUnitIconFileNameByID(cardId));
}

void QOXEvoMateDivListLayer::updateEvoMateNode(int cardId, engine::Dictionary* counts, bool dark, int tag)
{
    QOXEvoMateSlots::drawSlot(this, cardId, counts, dark, tag, heldText);
}

std::map<int, bool> QOXEvoMateDivListLayer::getEvoMateBlackVisible(engine::Dictionary* record,
                                                                   engine::Dictionary* counts) const
{
    return QOXEvoMateSlots::darkSlots(mateIds(record), counts);
}

void QOXEvoMateDivListLayer::playEntry()
{
    // Cascading is switched on before the opacity drops, so the children start transparent
    // together with the page.
    cascadeOpacity(this);
    setOpacity(0);
    runAction(engine::FadeTo::create(kEntrySeconds, 255));
}

void QOXEvoMateDivListLayer::playExit()
{
    // The removal comes last in the sequence, after the 0.3 second fade. It can release the page,
    // so callers should not use it afterwards without holding a reference.
    runAction(engine::Sequence::create(engine::FadeTo::create(kExitSeconds, 0), engine::RemoveSelf::create(), nullptr));
}
