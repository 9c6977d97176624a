#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

#include <string>

class MBFloorData;

// One row of the floor reward dialog, drawn round its centre: the row's background, the floor's
// name in the floor-number font, the reward's picture and name, the clear line and, for a cleared
// floor, the done stamp. A picture that does not load is left out of the row.
class MBRewardNode : public engine::Node {
public:
    static constexpr const char* kBackgroundImage = "phtml/sp/image/battletower/bg_reward.png";
    static constexpr const char* kFloorFont = "fonts/floor-number.fnt";
    static constexpr const char* kTextFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kClearMarkImage = "phtml/img/qox/common/sumi.png";
    // The clear line is the floor name followed by this ("%s Clear Reward").
    static constexpr const char* kClearLineSuffix = " Clear Reward";
    // The text size at a 640-point-wide design.
    static constexpr float kFontSize = 28.0f;
    static constexpr float kFloorNameX = -270.0f;
    static constexpr float kRewardX = -42.0f;
    static constexpr float kRewardNameY = 20.0f;
    static constexpr float kClearLineY = -20.0f;
    static constexpr float kClearMarkX = 230.0f;
    // Tags of the children, so that each can be found again.
    static constexpr int kTagBackground = 1;
    static constexpr int kTagFloorName = 2;
    static constexpr int kTagRewardImage = 3;
    static constexpr int kTagRewardName = 4;
    static constexpr int kTagClearLine = 5;
    static constexpr int kTagClearMark = 6;

    ENGINE_CREATE_FUNC(MBRewardNode)

    MBRewardNode() = default;
    ~MBRewardNode() override;

    bool init() override;

    // The row's children for the floor, in place of those before; nothing for null.
    void setup(MBFloorData* floor);
    void updateBG();
    void updateFloorNumber(MBFloorData* floor);
    void updateReward(MBFloorData* floor);
    void updateClearMark(MBFloorData* floor);

    // The clear line of a floor name.
    static std::string clearLineOf(const std::string& floorName);
    static constexpr engine::Color3B kRewardNameColor{255, 0, 0};
    static constexpr engine::Color3B kClearLineColor{135, 87, 47};

    std::string getDumpClassName() const override { return "MBRewardNode"; }

private:
    // The picture as a child of the tag at the position and anchor; nothing (and no log line of
    // our own beyond the image cache's) when it does not load.
    void addPicture(const std::string& path, int tag, const engine::Vec2& position, const engine::Vec2& anchor);
    // A left-aligned text line of the row's font and size.
    void addTextLine(const std::string& text, int tag, const engine::Vec2& position, const engine::Color3B& color);
};
