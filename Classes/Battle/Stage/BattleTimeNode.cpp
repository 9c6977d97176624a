/*
 * Shows three clear-time texts in labels that the layout file supplies. Reading the layout calls
 * onAssignMember with the named nodes, and the setters then write to whichever labels were bound.
 * A text set before its label is bound is not kept.
 */
#include "Battle/Stage/BattleTimeNode.h"

#include "Battle/Stage/BattleTimeNodeLoader.h"
#include "Core/Layout/MemberBinding.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "BattleTimeNode";

void setText(engine::Label* label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

} // namespace

BattleTimeNode* BattleTimeNode::createFromCcbi()
{
    CCBCustomLayer* layer = CCBCustomLayer::createFromCcbi(kLayoutFile, kLoaderName, BattleTimeNodeLoader::create());
    // The cast covers both a failed read, which gives null, and a layout whose root is another
    // class.
    auto* node = dynamic_cast<BattleTimeNode*>(layer);
    if (node == nullptr) {
        engine::Log::warning(kTag, std::string("no clear-time display from ") + kLayoutFile);
    }
    return node;
}

BattleTimeNode::~BattleTimeNode() = default;

bool BattleTimeNode::init()
{
    return CCBCustomLayer::init();
}

bool BattleTimeNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Picks the field that belongs to the name; an unknown name gives null and is reported as not
    // assigned.
    engine::RefPtr<engine::Label>* member = memberName == "timeLabel"   ? &_timeLabel
                                            : memberName == "bestLabel" ? &_bestLabel
                                            : memberName == "lastLabel" ? &_lastLabel
                                                                        : nullptr;
    return member != nullptr && MemberBinding::bindAs(*member, node, kTag, memberName);
}

void BattleTimeNode::setTime(const std::string& text)
{
    setText(_timeLabel.get(), text);
}

void BattleTimeNode::setBest(const std::string& text)
{
    setText(_bestLabel.get(), text);
}

void BattleTimeNode::setLast(const std::string& text)
{
    setText(_lastLabel.get(), text);
}
