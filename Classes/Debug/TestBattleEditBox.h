#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

// The one-line text field of the developer test screens: an edit box with a title above it. The
// widget's own box is its content size; the edit box is centred on the middle of its bottom edge
// (so half of it lies below the widget's origin) and the title is centred 5 points above its top.
// The owner hears the input through the delegate it passes to setup.
class TestBattleEditBox : public engine::Layer {
public:
    static constexpr const char* BACKGROUND_FILE = "images/common/loading_win.png";
    static constexpr const char* FONT_FILE = "fonts/American Typewriter.ttf";
    static constexpr const char* TITLE_FONT = "Helvetica-Bold";
    static constexpr const char* DEFAULT_PLACEHOLDER = "Touch me!";
    // In the 640-wide design; setup(size, delegate) scales it to the design width.
    static constexpr float DEFAULT_FONT_SIZE = 24.0f;
    static constexpr float TITLE_GAP = 5.0f;

    // Null when the layer's init fails. Nothing is shown until setup.
    ENGINE_CREATE_FUNC(TestBattleEditBox)
    ~TestBattleEditBox() override;

    // The full setup with both font sizes DEFAULT_FONT_SIZE scaled, tag 0, the placeholder
    // "Touch me!", any text and the return key that reads done.
    virtual void setup(const engine::Size& size, engine::EditBoxDelegate* delegate);
    // Shows the text in the title; nothing before setup.
    virtual void setTitle(const std::string& text);
    // The edit box's text; empty before setup.
    virtual std::string getBoxString();
    // Puts the text in the edit box; nothing before setup.
    virtual void setBoxString(const std::string& text);
    virtual engine::Label* getEditTitle() const { return _title.get(); }
    virtual engine::EditBox* getEditBox() const { return _editBox.get(); }

    // Sizes the widget and builds the edit box (font size, placeholder, delegate, input mode, return
    // type and tag as given; capitals at the start of sentences) and the title (reading "title"). A
    // second setup replaces what the first one built. When the background picture does not load
    // there is no edit box (the texture cache logs it, and so does this).
    void setup(const engine::Size& size, int fontSize, int titleFontSize, int tag, const std::string& placeholder,
               engine::EditBoxDelegate* delegate, engine::EditBox::InputMode inputMode,
               engine::EditBox::KeyboardReturnType returnType);

    std::string getDumpClassName() const override { return "TestBattleEditBox"; }

private:
    void removeBuiltParts();

    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::EditBox> _editBox;
};
