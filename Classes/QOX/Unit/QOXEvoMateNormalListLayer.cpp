/*
 * Fills the single row of materials from a unit's master record. A unit whose evo_flg is 0 gets
 * the text and no slots; otherwise each slot is drawn through the shared slot helper and the text
 * is hidden. The text label is the only bound member, and the slots are found by tag.
 */
#include "QOX/Unit/QOXEvoMateNormalListLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXEvoMateNormalListLayerLoader.h"
#include "QOX/Unit/QOXEvoMateSlots.h"

#include <string>

namespace {

// Counts up to 99 keep a blank after them so a short count sits where a full one would.
std::string heldText(int held)
{
    // 99 reads "Held:99 " with the blank, and 100 reads "Held:Full".
    if (held >= QOXEvoMateNormalListLayer::kFullCount) {
        return "Held:Full";
    }
    return "Held:" + std::to_string(held) + " ";
}

QOXEvoMateSlots::MateIds mateIds(const QOXUnit::Master& master)
{
    // The order matters: the first id belongs to the slot with the lowest tag, the next to the one
    // after it.
    return {master.evo_mate1_id, master.evo_mate2_id, master.evo_mate3_id, master.evo_mate4_id, master.evo_mate5_id};
}

} // namespace

QOXEvoMateNormalListLayer* QOXEvoMateNormalListLayer::createFromCcbi()
{
    auto* layer = QOXDialogParts::readLayoutAs<QOXEvoMateNormalListLayer>(
        kLayoutFile, kLoaderName, QOXEvoMateNormalListLayerLoader::create(), true);
    if (layer != nullptr) {
        // Runs after the layout has been read, and only on this path: a layer made with create()
        // does not get the call.
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXEvoMateNormalListLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Only the text's name is claimed; any other is refused so that the reader can deal with it.
    if (target != this || memberName != "EvoMateText") {
        return false;
    }
    MemberBinding::bindAs(_evoMateText, node, kLoaderName, memberName);
    return true;
}

engine::MenuItemHandler QOXEvoMateNormalListLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXEvoMateNormalListLayer::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXEvoMateNormalListLayer::updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts)
{
    // Without the label the slots are not touched either, so they keep whatever state they had.
    if (!_evoMateText) {
        return;
    }
    if (master.evo_flg == 0) {
        // Slots are hidden explicitly because the same layer may have drawn another unit's
        // materials before.
        QOXEvoMateSlots::hideSlots(this);
        _evoMateText->setVisible(true);
        return;
    }
    const std::map<int, bool> dark = getEvoMateBlackVisible(master, counts);
    const QOXEvoMateSlots::MateIds ids = mateIds(master);
    for (int i = 0; i < QOXEvoMateSlots::kSlotCount; ++i) {
        const int tag = QOXEvoMateSlots::kFirstSlotTag + i;
        // The dark map comes from the same ids and counts as the drawing, so cover and count text
        // agree. Its keys are the slot tags, which at() requires to be present.
        updateEvoMateNode(ids[i], counts, dark.at(tag), tag);
    }
    _evoMateText->setVisible(false);
}

void QOXEvoMateNormalListLayer::updateEvoMateNode(int cardId, engine::Dictionary* counts, bool dark, int tag)
{
    QOXEvoMateSlots::drawSlot(this, cardId, counts, dark, tag, heldText);
}

std::map<int, bool> QOXEvoMateNormalListLayer::getEvoMateBlackVisible(const QOXUnit::Master& master,
                                                                      engine::Dictionary* counts) const
{
    return QOXEvoMateSlots::darkSlots(mateIds(master), counts);
}
