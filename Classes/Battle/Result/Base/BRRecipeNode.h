#pragma once

#include "Battle/Result/Base/BRNode.h"

// A recipe gained: its picture.
class BRRecipeNode : public BRNode {
public:
    static constexpr const char* kLoaderName = "BRRecipeNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRRecipeNode.ccbi";

    ENGINE_CREATE_FUNC(BRRecipeNode)

    // The node read from its layout, holding the item; null (with a log line) when the file
    // cannot be read.
    static BRRecipeNode* createFromCcbiWithItemData(const BattleResultData::getItemData& item);

    std::string getDumpClassName() const override { return "BRRecipeNode"; }

protected:
    void showPicture() override;
};
