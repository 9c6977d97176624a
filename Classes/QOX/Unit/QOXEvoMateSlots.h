#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Dictionary;
class Node;
} // namespace engine

// What the evolution material layers share about their five material slots: which slots are dark
// for the player's held counts, and drawing one slot. A slot is a node of the layout found by tag
// (101 to 105 for material 1 to 5) holding the material picture (tag 101), the dark cover (102)
// and the held-count label (103).
class QOXEvoMateSlots {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kFirstSlotTag = 101;
    static constexpr int kTagPicture = 101;
    static constexpr int kTagDarkCover = 102;
    static constexpr int kTagCount = 103;

    using MateIds = std::array<int, kSlotCount>;
    // The label's text for a held count.
    using CountText = std::function<std::string(int held)>;

    // The held count of a material in the counts (decimal text of the id to the count); 0 when
    // missing or not a number.
    static int heldCount(engine::Dictionary* counts, int cardId);
    // Slot tag to dark, for materials 1 to 5 on slots 101 to 105. Every slot is dark without
    // counts; else a slot is lit while the held count covers it and the earlier slots that ask
    // for the same material.
    static std::map<int, bool> darkSlots(const MateIds& ids, engine::Dictionary* counts);
    // The slot under the tag in `layer` shows the material, its held count and the dark cover, or
    // is hidden without an id, counts or its three parts; nothing when `layer` has no such child.
    static void drawSlot(engine::Node* layer, int cardId, engine::Dictionary* counts, bool dark, int tag,
                         const CountText& text);
    // Every slot of the layer hidden.
    static void hideSlots(engine::Node* layer);
};
