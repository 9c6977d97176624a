/*
 * Holds the slot rules shared by both material views. darkSlots works out which slots the held
 * counts fail to cover, and drawSlot puts the picture, count and cover into one slot found by its
 * tag. Nothing is stored between calls: the caller passes the layer, ids and counts each time.
 */
#include "QOX/Unit/QOXEvoMateSlots.h"

#include "Core/Json/DataConverter.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

int QOXEvoMateSlots::heldCount(engine::Dictionary* counts, int cardId)
{
    if (counts == nullptr) {
        return 0;
    }
    // The counts come as texts or as numbers of any kind, depending on who built them.
    return static_cast<int>(DataConverter::toNumber(counts->objectForKey(std::to_string(cardId)), 0.0f));
}

std::map<int, bool> QOXEvoMateSlots::darkSlots(const MateIds& ids, engine::Dictionary* counts)
{
    std::map<int, bool> dark;
    for (int i = 0; i < kSlotCount; ++i) {
        // Each slot gets an entry before any early return, since callers read the map with at().
        dark[kFirstSlotTag + i] = true;
    }
    if (counts == nullptr) {
        return dark;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        int left = heldCount(counts, ids[i]);
        if (left <= 0) {
            continue;
        }
        // Equal ids share one held count, and each earlier slot uses up one. With ids 7, 7, 9 and
        // one 7 and two 9s held, the first slot is lit, the second has 1 - 1 = 0 left and stays
        // dark, and the third is lit.
        for (int earlier = 0; earlier < i; ++earlier) {
            if (ids[earlier] == ids[i]) {
                --left;
            }
        }
        if (left > 0) {
            dark[kFirstSlotTag + i] = false;
        }
    }
    return dark;
}

void QOXEvoMateSlots::drawSlot(engine::Node* layer, int cardId, engine::Dictionary* counts, bool dark, int tag,
                               const CountText& text)
{
    engine::Node* slot = layer != nullptr ? layer->getChildByTag(tag) : nullptr;
    if (slot == nullptr) {
        return;
    }
    auto* picture = slot->getChildByTag<engine::Sprite>(kTagPicture);
    auto* cover = slot->getChildByTag<engine::Sprite>(kTagDarkCover);
    auto* label = slot->getChildByTag<engine::Label>(kTagCount);
    // A slot is drawn whole or not at all, so a missing part never leaves an old picture or count
    // showing.
    if (cardId <= 0 || counts == nullptr || picture == nullptr || cover == nullptr || label == nullptr) {
        slot->setVisible(false);
        return;
    }
    slot->setVisible(true);
    picture->initWithFile(ResourcesManager::sharedManager()->getUnitIconFileNameByID(cardId));
    // The label shows the full held count, not what is left after earlier slots, so a dark slot
    // can still read 1.
    label->setString(text(heldCount(counts, cardId)));
    cover->setVisible(dark);
}

void QOXEvoMateSlots::hideSlots(engine::Node* layer)
{
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots the layout lacks are passed over, and a null layer does nothing.
        if (engine::Node* slot = layer != nullptr ? layer->getChildByTag(kFirstSlotTag + i) : nullptr) {
            slot->setVisible(false);
        }
    }
}
