/*
 * Builds one reward row as a set of child nodes. The setup call clears the old children and then
 * runs the four update steps, which add their parts through two helpers, one for pictures and one
 * for text lines. Each part has a fixed position relative to the node's origin and a tag of its
 * own. The update steps only add and never look for an earlier child, so they rely on setup having
 * emptied the node first.
 */
#include "ManyBattle/MBRewardNode.h"

#include "ManyBattle/MBFloorData.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

MBRewardNode::~MBRewardNode() = default;

bool MBRewardNode::init()
{
    return engine::Node::init();
}

void MBRewardNode::setup(MBFloorData* floor)
{
    // The check comes before the children are removed, so a null floor leaves the row as it was.
    if (floor == nullptr) {
        return;
    }
    removeAllChildren();
    // The background goes in first and the clear mark last: with equal z orders, children added
    // later draw over earlier ones.
    updateBG();
    updateFloorNumber(floor);
    updateReward(floor);
    updateClearMark(floor);
}

void MBRewardNode::updateBG()
{
    addPicture(kBackgroundImage, kTagBackground, engine::Vec2::ZERO, engine::Vec2(0.5f, 0.5f));
}

void MBRewardNode::updateFloorNumber(MBFloorData* floor)
{
    if (floor == nullptr) {
        return;
    }
    engine::Label* label = engine::Label::createWithBMFont(kFloorFont, floor->getFloorName());
    if (label == nullptr) {
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setPosition(engine::Vec2(kFloorNameX, 0.0f));
    label->setTag(kTagFloorName);
    addChild(label);
}

void MBRewardNode::updateReward(MBFloorData* floor)
{
    if (floor == nullptr) {
        return;
    }
    if (!floor->getRewardPath().empty()) {
        // Anchored at its right edge, the picture ends where the two text lines begin: one 60 wide
        // covers x from -102 to -42.
        addPicture(floor->getRewardPath(), kTagRewardImage, engine::Vec2(kRewardX, 0.0f), engine::Vec2(1.0f, 0.5f));
    }
    addTextLine(floor->getRewardName(), kTagRewardName, engine::Vec2(kRewardX, kRewardNameY), kRewardNameColor);
    addTextLine(clearLineOf(floor->getFloorName()), kTagClearLine, engine::Vec2(kRewardX, kClearLineY),
                kClearLineColor);
}

void MBRewardNode::updateClearMark(MBFloorData* floor)
{
    if (floor != nullptr && floor->isCleared()) {
        addPicture(kClearMarkImage, kTagClearMark, engine::Vec2(kClearMarkX, 0.0f), engine::Vec2(0.5f, 0.5f));
    }
}

std::string MBRewardNode::clearLineOf(const std::string& floorName)
{
    // A floor named "5F" gives "5F Clear Reward".
    return floorName + kClearLineSuffix;
}

void MBRewardNode::addPicture(const std::string& path, int tag, const engine::Vec2& position,
                              const engine::Vec2& anchor)
{
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (sprite == nullptr) {
        return;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setTag(tag);
    addChild(sprite);
}

void MBRewardNode::addTextLine(const std::string& text, int tag, const engine::Vec2& position,
                               const engine::Color3B& color)
{
    // Scales the text with the design width: 28 at 640, 56 at 1280.
    const float size = kFontSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    engine::Label* label = engine::Label::createWithTTF(text, kTextFont, size);
    if (label == nullptr) {
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setColor(color);
    label->setPosition(position);
    label->setTag(tag);
    addChild(label);
}
