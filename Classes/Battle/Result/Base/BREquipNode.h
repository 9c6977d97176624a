#pragma once

#include "Battle/Result/Base/BRNode.h"

// An equipment gained: its picture, scaled to the width the layout gave the placeholder; a new one
// opens its detail pop-up before the page goes on.
class BREquipNode : public BRNode {
public:
    static constexpr const char* kLoaderName = "BREquipNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BREquipNode.ccbi";

    ENGINE_CREATE_FUNC(BREquipNode)

    // The node read from its layout, holding the item; null (with a log line) when the file
    // cannot be read.
    static BREquipNode* createFromCcbiWithItemData(const BattleResultData::getItemData& item);

    std::string getDumpClassName() const override { return "BREquipNode"; }

protected:
    void showPicture() override;
    BRDetailLayer* createDetailLayer(const BattleResultData& data) const override;
};
