#pragma once

#include "Core/Widget/CustomTableViewCell.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Label;
class LayerColor;
class Node;
} // namespace engine

namespace Debug {

// One row of a debug menu: a blue band with the row's caption, and the "OK ?" mark that slides in
// at the band's right end on the first tap. The row counts as confirmed (selected) only once the
// mark has fully grown; a mark that is withdrawn shrinks away.
class MenuCell : public CustomTableViewCell {
public:
    static constexpr int kHighlightTag = 100;
    static constexpr float kHighlightWidth = 200.0f;
    static constexpr float kShowDuration = 0.2f;
    static constexpr float kHideDuration = 0.1f;
    // Of the cell's height (and width, for the caption), so neighbouring rows stay apart.
    static constexpr float kInsetRatio = 0.96f;
    static constexpr float kInitialFontSize = 20.0f;
    static constexpr const char* kTitleFont = "Helvetica-Bold";
    static constexpr const char* kMarkFont = "fonts/mplus-1c-bold.ttf";

    struct Parameter {
        int index = -1;
        int tag = -1;
        engine::Size size{0.0f, 0.0f};
        std::string title = "No Item";
        float fontSize = 20.0f;
    };

    ENGINE_CREATE_FUNC(MenuCell)

    MenuCell() = default;
    ~MenuCell() override;

    // The background band and the caption, made once for the cell's life.
    bool init() override;
    // Shows the row of the parameter; a mark left from another row goes at once.
    virtual void setup(Parameter& parameter);
    // The "OK ?" mark for the cell's row.
    virtual void select();
    // The mark shrinks away.
    virtual void unSelect();
    // Nothing without a background or while a mark is there (growing, shown or shrinking).
    virtual void showHighlight(const Parameter& parameter);
    // Nothing without a mark; the row is no longer confirmed.
    virtual void hideHighlight(bool animated);
    // The mark, or null.
    virtual engine::Node* getHighlight() const;
    // Takes an engine boolean; anything else is ignored.
    virtual void setSelected(engine::Ref* value);

    virtual void initBG(engine::Node* parent);
    virtual void setupBG(const Parameter& parameter);
    virtual void initTitle(engine::Node* parent);
    virtual void setupTitle(const Parameter& parameter);

    bool isSelected() const { return _selected; }
    const Parameter& getParameter() const { return _parameter; }
    engine::LayerColor* getBackground() const { return _background; }
    engine::Label* getTitleLabel() const { return _title; }

    std::string getDumpClassName() const override { return "Debug::MenuCell"; }

private:
    Parameter _parameter;
    engine::LayerColor* _background = nullptr;
    engine::Label* _title = nullptr;
    bool _selected = false;
};

} // namespace Debug
