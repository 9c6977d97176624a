#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {

class Touch;

// A one-line text field on a nine-slice background. There is no platform keyboard here: the
// keyboard is played by the host or a test through simulateBegin / simulateTyping /
// simulateReturn / simulateEnd, which change the text and call the delegate as the platform's
// keyboard does. A tap on the box (down and up inside it; the box claims and swallows touches that
// start on it) opens the keyboard like simulateBegin. Typing honours the maximum length, counted in
// characters; setText does not. The font, colours, input mode, input flag and return type are
// kept for the screens and dumps; nothing is drawn. The anchor is the middle.
class EditBox : public Node {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS,
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // Of size zero without background.
    static EditBox* create();
    // A null background gives a box without one; one that already has a parent is refused
    // (nullptr and a log line).
    static EditBox* create(const Size& size, Scale9Sprite* background);
    // nullptr when the picture does not load (the texture cache logs it).
    static EditBox* create(const Size& size, const std::string& backgroundFile);
    EditBox() = default;
    ~EditBox() override;

    bool init() override;
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    // The box's size; the background is stretched to it.
    void setContentSize(const Size& size) override;
    Scale9Sprite* getBackgroundSprite() const { return _background.get(); }

    void setText(const std::string& text) { _text = text; }
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    const std::string& getPlaceHolder() const { return _placeHolder; }

    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name) { _fontName = name; }
    void setFontSize(int size) { _fontSize = size; }
    const std::string& getFontName() const { return _fontName; }
    int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = Color4B(color); }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontName(const std::string& name) { _placeholderFontName = name; }
    void setPlaceholderFontSize(int size) { _placeholderFontSize = size; }
    const std::string& getPlaceholderFontName() const { return _placeholderFontName; }
    int getPlaceholderFontSize() const { return _placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { _placeholderFontColor = Color4B(color); }
    void setPlaceholderFontColor(const Color4B& color) { _placeholderFontColor = color; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }

    // In characters; 0 or less means no limit (the default).
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // Not retained; the owner keeps it alive while the box can call it.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // ---- the keyboard -----------------------------------------------------------------------
    bool isEditing() const { return _editing; }
    // Opens the keyboard (the delegate hears editBoxEditingDidBegin); nothing while it is open.
    void simulateBegin();
    // Types the characters at the end of the text, opening the keyboard first when it is closed;
    // characters past the maximum length are dropped. The delegate hears editBoxTextChanged when
    // at least one character went in. Returns how many did.
    std::size_t simulateTyping(const std::string& text);
    // The return key: the keyboard closes (editBoxEditingDidEnd), then editBoxReturn. Nothing
    // while the keyboard is closed.
    void simulateReturn();
    // The keyboard is dismissed without the return key (editBoxEditingDidEnd only).
    void simulateEnd();

    std::string getDumpClassName() const override { return "EditBox"; }
    // The text, or as many "*" as it has characters for a password box.
    std::string getDumpText() const override;
    // " placeholder=\"...\"" while the text is empty, " editing=1" while the keyboard is open.
    std::string getDumpExtra() const override;

private:
    bool containsTouch(const Touch* touch) const;

    RefPtr<Scale9Sprite> _background;
    std::string _text;
    std::string _placeHolder;
    std::string _fontName;
    int _fontSize = 0;
    Color4B _fontColor = Color4B::WHITE;
    std::string _placeholderFontName;
    int _placeholderFontSize = 0;
    Color4B _placeholderFontColor = Color4B(128, 128, 128, 255);
    int _maxLength = 0;
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
    bool _editing = false;
};

} // namespace engine
