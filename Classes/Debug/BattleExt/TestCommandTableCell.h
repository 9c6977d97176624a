#pragma once

#include "Core/Widget/CustomTableViewCell.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

class TestCommandInfo;

namespace engine {
class Dictionary;
class Label;
class LayerColor;
class Sprite;
} // namespace engine

// One command of the command test's list: "[id] name" over a line of its level, target, type,
// attack and the damage steps of its effect file, with a bar in the command's attribute colour.
// A command that cannot run (no effect file) is grey and has no bar.
class TestCommandTableCell : public CustomTableViewCell {
public:
    static constexpr int kMarkTag = 111;
    static constexpr int kTitleTag = 222;
    static constexpr int kAttributeTag = 333;
    static constexpr int kParameterTag = 444;

    static constexpr const char* kImageFolder = "images/battle";
    static constexpr const char* kMarkFile = "cursor.png";
    static constexpr const char* kTitleFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kParameterFont = "Helvetica-Bold";
    // In the 640-wide design.
    static constexpr float kTitleFontSize = 32.0f;
    static constexpr float kSelectedTitleFontSize = 34.0f;
    static constexpr float kParameterFontSize = 20.0f;

    // Null when the cell cannot be made.
    static TestCommandTableCell* create(const engine::Size& size);
    ~TestCommandTableCell() override;

    virtual bool initWithSize(const engine::Size& size);

    // Shows the command of the row; none leaves the cell as it is.
    virtual void setup(TestCommandInfo* info);
    // The chosen row: a larger yellow title and the cursor mark swinging beside it.
    virtual void selected();
    virtual void unselected();

    // The number of keys holding "Damage" over every step of the effect file's "Directions".
    static int getPlistDamageCnt(engine::Dictionary* effect);
    // The display names of the parameter line; the empty text for other values.
    static std::string getTargetName(int target);
    static std::string getTypeName(int type);
    static engine::Color3B getAttributeColor(int attribute);

    // The parts, by tag; none when absent or of another kind.
    engine::Label* getTitleLabel() const;
    engine::Label* getParameter() const;
    engine::Sprite* getMark() const;
    engine::LayerColor* getAttribute() const;

    const engine::Color3B& getTitleColor() const { return _titleColor; }

    std::string getDumpClassName() const override { return "TestCommandTableCell"; }

private:
    engine::Color3B _titleColor = engine::Color3B::WHITE;
};
