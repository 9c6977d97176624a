#pragma once

#include "engine/ui/MenuItemLabel.h"

#include <string>

namespace engine {

// A label menu item that makes its own label from a text, in the font that is the default for
// new font items when the item is made (a system font name, or a TrueType file when the name
// looks like one; see Label::isFontFile). Screens set the default once before building a menu.
class MenuItemFont : public MenuItemLabel {
public:
    static constexpr const char* INITIAL_FONT_NAME = "Helvetica";
    static constexpr int INITIAL_FONT_SIZE = 32;

    // The defaults for items made from now on. An empty name or a size not above 0 is refused with
    // a log line.
    static void setFontName(const std::string& name);
    static const std::string& getFontName();
    static void setFontSize(int size);
    static int getFontSize();
    // Back to INITIAL_FONT_NAME and INITIAL_FONT_SIZE (for tests).
    static void resetDefaults();

    static MenuItemFont* create();
    static MenuItemFont* create(const std::string& text);
    static MenuItemFont* create(const std::string& text, const Callback& callback);
    MenuItemFont() = default;

    bool init() override;
    virtual bool initWithString(const std::string& text, const Callback& callback);

    // This item's own font; an empty name or a size not above 0 is refused with a log line.
    void setFontNameObj(const std::string& name);
    const std::string& getFontNameObj() const { return _fontName; }
    void setFontSizeObj(int size);
    int getFontSizeObj() const { return _fontSize; }

    std::string getDumpClassName() const override { return "MenuItemFont"; }

private:
    // Applies the item's font to its label and resizes the item.
    void applyFont();

    std::string _fontName;
    int _fontSize = INITIAL_FONT_SIZE;
};

} // namespace engine
