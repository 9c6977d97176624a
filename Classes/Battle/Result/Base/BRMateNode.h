#pragma once

#include "Battle/Result/Base/BRNode.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
} // namespace engine

// A material unit gained: its picture and how many were received ("x3").
class BRMateNode : public BRNode {
public:
    static constexpr const char* kLoaderName = "BRMateNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRMateNode.ccbi";

    ENGINE_CREATE_FUNC(BRMateNode)

    // The node read from its layout, holding the item; null (with a log line) when the file
    // cannot be read.
    static BRMateNode* createFromCcbiWithItemData(const BattleResultData::getItemData& item);

    std::string getDumpClassName() const override { return "BRMateNode"; }

    ~BRMateNode() override;

    // "count", then the shared members.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    engine::Label* getCountLabel() const { return _count; }

protected:
    void showPicture() override;

private:
    engine::Label* _count = nullptr;
};
