#pragma once

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

// One line of the player's holdings under the units-and-mates page: an icon and a number. The
// icon's path comes from the result document, so it is checked as a resource name and looked up
// only inside the search paths; a refused or missing picture leaves the layout's icon.
class BRPossessionNode : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "BRPossessionNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRPossessionNode.ccbi";

    ENGINE_CREATE_FUNC(BRPossessionNode)

    ~BRPossessionNode() override;

    // The line read from its layout; null (with a log line) when the file cannot be read.
    static BRPossessionNode* createFromCcbi();

    // "Icon" and "Num".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The icon's picture from the path as the document gives it (no folder is put before it).
    virtual void updateIcon(const std::string& path);
    virtual void updateNum(const std::string& text);
    engine::Sprite* getIconSprite() const { return _icon; }
    engine::Label* getNumLabel() const { return _num; }

    std::string getDumpClassName() const override { return "BRPossessionNode"; }

private:
    engine::Sprite* _icon = nullptr;
    engine::Label* _num = nullptr;
};
