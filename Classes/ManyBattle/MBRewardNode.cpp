#include "ManyBattle/MBRewardNode.h"

MBRewardNode::~MBRewardNode() = default;

bool MBRewardNode::init()
{
    return engine::Node::init();
}

void MBRewardNode::setup(MBFloorData*) {}
void MBRewardNode::updateBG() {}
void MBRewardNode::updateFloorNumber(MBFloorData*) {}
void MBRewardNode::updateReward(MBFloorData*) {}
void MBRewardNode::updateClearMark(MBFloorData*) {}
std::string MBRewardNode::clearLineOf(const std::string& floorName)
{
    return floorName + " Clear Reward";
}
void MBRewardNode::addPicture(const std::string&, int, const engine::Vec2&, const engine::Vec2&) {}
void MBRewardNode::addTextLine(const std::string&, int, const engine::Vec2&, const engine::Color3B&) {}
