#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {
class EditBox;
class Label;
} // namespace engine

// The story picker's id editor: a box holding the stored id (numeric keyboard), stored under
// "d_sid" whenever editing ends, and a label that notes the return key.
class DebugSpeakIdEditBoxTest : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLabelFont = "Helvetica-Bold";
    static constexpr const char* kLabelBefore = "No edit control return!";
    static constexpr const char* kLabelAfterReturn = "EditBox return !";
    static constexpr const char* kBoxBackground = "images/common/loading_win.png";
    static constexpr const char* kBoxFont = "fonts/American Typewriter.ttf";
    static constexpr int kBoxFontSize = 30;
    static constexpr int kMaxLength = 255;

    ENGINE_CREATE_FUNC(DebugSpeakIdEditBoxTest)

    ~DebugSpeakIdEditBoxTest() override;

    // The label and the box, filled with the stored id; the layer sits at (10, 20).
    bool init() override;

    // The text in the box.
    void showId(const std::string& text);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    // Stores the box's text under "d_sid" and writes the store out.
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getEditBox() const { return _editBox; }
    engine::Label* getLabel() const { return _label; }

    std::string getDumpClassName() const override { return "DebugSpeakIdEditBoxTest"; }

private:
    // Children of the layer once built.
    engine::Label* _label = nullptr;
    engine::EditBox* _editBox = nullptr;
};
