/*
 * Builds a text item on top of the label item, which does the layout, zoom and disabled colour.
 * The static setters change process-wide defaults; initWithString copies these into the item,
 * creates a Label, hands it to initWithLabel and then sets text and font. Later font changes on
 * one item go through applyFont, which also brings the item's content size back in line with the
 * label.
 */
#include "engine/ui/MenuItemFont.h"

#include "engine/platform/Log.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

#include <new>

namespace engine {
namespace {

// The defaults every new font item starts from; only the main thread builds menus.
std::string& defaultFontName()
{
    // Being local to the function, the string is built on first use, so it is ready even for a
    // call made during another file's static initialisation.
    static std::string name = MenuItemFont::INITIAL_FONT_NAME;
    return name;
}

int& defaultFontSize()
{
    static int size = MenuItemFont::INITIAL_FONT_SIZE;
    return size;
}

} // namespace

void MenuItemFont::setFontName(const std::string& name)
{
    if (name.empty()) {
        Log::error("MenuItemFont", "font name must not be empty");
        return;
    }
    defaultFontName() = name;
}

const std::string& MenuItemFont::getFontName()
{
    return defaultFontName();
}

void MenuItemFont::setFontSize(int size)
{
    if (size <= 0) {
        Log::error("MenuItemFont", "font size must be above 0");
        return;
    }
    defaultFontSize() = size;
}

int MenuItemFont::getFontSize()
{
    return defaultFontSize();
}

void MenuItemFont::resetDefaults()
{
    defaultFontName() = INITIAL_FONT_NAME;
    defaultFontSize() = INITIAL_FONT_SIZE;
}

MenuItemFont* MenuItemFont::create()
{
    return createWithInit<MenuItemFont>();
}

MenuItemFont* MenuItemFont::create(const std::string& text)
{
    return create(text, Callback());
}

MenuItemFont* MenuItemFont::create(const std::string& text, const Callback& callback)
{
    return finishCreate(new (std::nothrow) MenuItemFont(),
                        [&](MenuItemFont* item) { return item->initWithString(text, callback); });
}

bool MenuItemFont::init()
{
    return initWithString(std::string(), Callback());
}

bool MenuItemFont::initWithString(const std::string& text, const Callback& callback)
{
    // The item keeps its own copy, so a later change of the defaults leaves it as it is.
    _fontName = defaultFontName();
    _fontSize = defaultFontSize();
    Label* label = Label::create();
    if (label == nullptr || !initWithLabel(label, callback)) {
        return false;
    }
    // Text and font come after initWithLabel, which sized the item from a label that was still
    // empty. applyFont goes last because it measures the finished text.
    label->setString(text);
    applyFont();
    return true;
}

void MenuItemFont::setFontNameObj(const std::string& name)
{
    if (name.empty()) {
        Log::error("MenuItemFont", "font name must not be empty");
        return;
    }
    _fontName = name;
    applyFont();
}

void MenuItemFont::setFontSizeObj(int size)
{
    if (size <= 0) {
        Log::error("MenuItemFont", "font size must be above 0");
        return;
    }
    _fontSize = size;
    applyFont();
}

void MenuItemFont::applyFont()
{
    Label* label = asLabel();
    // setLabel may have put another kind of node, or nothing, in place of the Label. The name and
    // size just stored then wait for the next font change made while the item has a Label again.
    if (label == nullptr) {
        return;
    }
    const float size = static_cast<float>(_fontSize);
    if (Label::isFontFile(_fontName)) {
        label->setTTFConfig(TTFConfig(_fontName, size));
    } else {
        label->setSystemFontName(_fontName);
        label->setSystemFontSize(size);
    }
    // Read after the font is set, since a different font or size changes the label's extent.
    setContentSize(label->getContentSize());
}

} // namespace engine
