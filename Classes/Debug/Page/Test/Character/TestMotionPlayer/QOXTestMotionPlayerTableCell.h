#pragma once

#include "Core/Widget/CustomTableViewCell.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Label;
class LayerColor;
class Sprite;
} // namespace engine

// What a row of the unit ID list shows of one character of the debug master.
struct DispUnitData {
    int id = 0;
    std::string name;
    int rare = 0;
    int attribute = 0;
    int attackType = 0;
    int commandId1 = 0;
};

// One character of the unit ID list: a cursor, a bar in the attribute's colour, "[id] name" and a
// line with the attack type and the first command id (red when they differ).
class QOXTestMotionPlayerTableCell : public CustomTableViewCell {
public:
    static constexpr int kCursorTag = 111;
    static constexpr int kAttributeTag = 333;
    static constexpr int kTitleTag = 222;
    static constexpr int kSubTag = 444;
    static constexpr int kCursorActionTag = 1;
    static constexpr int kAttributeOpacity = 128;
    static constexpr float kTitleFontSize = 32.0f;
    static constexpr float kSelectedTitleFontSize = 34.0f;

    // Autoreleased, with its children; null when it cannot be made.
    static QOXTestMotionPlayerTableCell* create(const engine::Size& size);

    virtual bool init(const engine::Size& size);
    virtual void initSubLayer();
    // Nothing for null.
    virtual void setup(const DispUnitData* data);
    virtual void setupTitleLabel(const DispUnitData& data);
    virtual void setupParameter(const DispUnitData& data);
    virtual void setupAttribute(const DispUnitData& data);
    // The larger yellow title and the cursor nudging beside it.
    virtual void selected();
    virtual void unselected();

    // The bar's colour for an attribute value; white for a value outside 1 to 6.
    static engine::Color3B attributeColor(int attribute);

    engine::Sprite* getCursor() const;
    engine::LayerColor* getAttributeBar() const;
    engine::Label* getTitleLabel() const;
    engine::Label* getSubLabel() const;

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerTableCell"; }
};
