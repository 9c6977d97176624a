#pragma once

#include "Battle/Result/Base/BRNode.h"

// A unit gained: its icon from the resources manager (none for an unknown id, which keeps the
// placeholder); a new one opens its detail pop-up before the page goes on. Only a unit shows the
// sold mark.
class BRUnitNode : public BRNode {
public:
    static constexpr const char* kLoaderName = "BRUnitNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRUnitNode.ccbi";

    ENGINE_CREATE_FUNC(BRUnitNode)

    // The node read from its layout, holding the item; null (with a log line) when the file
    // cannot be read.
    static BRUnitNode* createFromCcbiWithItemData(const BattleResultData::getItemData& item);

    std::string getDumpClassName() const override { return "BRUnitNode"; }

protected:
    void showPicture() override;
    BRDetailLayer* createDetailLayer(const BattleResultData& data) const override;
};
