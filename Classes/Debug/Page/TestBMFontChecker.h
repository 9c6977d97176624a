#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

class TestBattleEditBox;

namespace engine {
class Label;
class Node;
} // namespace engine

namespace Debug {

// Debug page 26: typed text shown in the bitmap font of the battle screens and the command buttons,
// wrapped within a blue area, to see how the font draws a text before it ships. Return in the box
// shows its text; Reset empties both; Back leads to the font menu.
class TestBMFontChecker : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 26;
    static constexpr int kFontMenuPageId = 25;
    static constexpr int kBackTag = 1;
    static constexpr int kResetTag = 2;
    static constexpr int kInputTag = 3;
    static constexpr const char* kFontFile = "fonts/gsan-serif2.fnt";
    static constexpr const char* kFirstOutput = "Out put";
    static constexpr const char* kInputTitle = "▼CHECK TEXT▼";
    static constexpr const char* kPlaceholder = "確認したい文字を入力してください";

    ENGINE_CREATE_FUNC(TestBMFontChecker)

    ~TestBMFontChecker() override;

    bool init() override;
    // The page's entering, then reset: a page shown again starts empty.
    void onEnter() override;

    void initBackUI(engine::Node* node);
    void initInputUI(engine::Node* node);
    void initOutput(engine::Node* node);
    // An input box in the rectangle (its origin is the box's bottom left), reporting to the page;
    // null when it cannot be made.
    TestBattleEditBox* createEditBox(const engine::Rect& rect, int tag, const std::string& title);

    void editBoxReturn(engine::EditBox* editBox) override;
    void updateOutput(const std::string& text);
    // Empties the input box and the output.
    void reset();
    void onTouchUpButton(engine::Ref* sender);

    TestBattleEditBox* getInputBox() const { return _inputBox; }
    engine::Label* getOutputLabel() const { return _outputLabel; }

    std::string getDumpClassName() const override { return "Debug::TestBMFontChecker"; }

private:
    void addButton(engine::Node* node, const char* title, int tag, bool atRight);

    // Children of the page, which keeps them.
    engine::Label* _outputLabel = nullptr;
    TestBattleEditBox* _inputBox = nullptr;
};

} // namespace Debug
