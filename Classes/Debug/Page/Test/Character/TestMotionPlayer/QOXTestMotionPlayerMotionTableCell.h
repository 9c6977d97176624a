#pragma once

#include "Core/Widget/CustomTableViewCell.h"

#include "engine/base/Geometry.h"
#include "engine/text/Label.h"

#include <string>

// One animation name of the all-motion changer's list, over a black band.
class QOXTestMotionPlayerMotionTableCell : public CustomTableViewCell {
public:
    static constexpr int kLabelTag = 108;
    static constexpr int kBandTag = 107;

    // Autoreleased, with its label; null when it cannot be made.
    static QOXTestMotionPlayerMotionTableCell* create(const engine::Size& size);

    virtual bool init(const engine::Size& size);
    virtual void initSubLayer();
    // The label's text.
    virtual void setup(const std::string& text);
    engine::Label* getLabel() const;

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerMotionTableCell"; }
};
