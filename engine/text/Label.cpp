/*
 * Turns a text and its settings into a laid-out block, and hands out a sprite for a visible
 * character when one is asked for. Text, font and layout setters check their input, store it in
 * fields and end in updateContent, which builds metrics for the current font, runs the layout and
 * sets the content size. That step then either drops the letter sprites or moves them. The letter
 * list has one slot per decoded character, so text and list must change together. Colours and
 * effects are only recorded and skip the layout.
 */
#include "engine/text/Label.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/text/BMFontMetrics.h"
#include "engine/text/SystemFontMetrics.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr const char* kTag = "Label";

// Builds a label and runs the given set-up on it; a failed set-up deletes it.
template <typename Setup> Label* makeLabel(Setup&& setup)
{
    // The && keeps the set-up from running on a label whose init() failed.
    return finishCreate(new (std::nothrow) Label(), [&](Label* label) { return label->init() && setup(label); });
}

bool endsWithIgnoringCase(const std::string& text, const std::string& suffix)
{
    // Without this check the subtraction below would step before the start of a text shorter than
    // the suffix.
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(
        suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
            // The casts matter because std::tolower is undefined for negative values, which a
            // plain char holding a byte above 127 can have.
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

// Pixels per point. Callers divide by the result, so a factor of 0 or less is replaced by 1.
float contentScaleFactor()
{
    const float factor = Director::getInstance()->getContentScaleFactor();
    return factor > 0.0f ? factor : 1.0f;
}

float nonNegative(float value, const char* what)
{
    // Written as "at least 0" so that NaN, which fails every comparison, also falls through and
    // becomes 0.
    if (value >= 0.0f) {
        return value;
    }
    Log::warning(kTag, std::string(what) + " below 0 taken as 0");
    return 0.0f;
}

std::uint8_t alphaOf(float opacity)
{
    // Clamps before scaling, so the rounded result fits the byte: 0.5 gives 127.5 and rounds to
    // 128, while 1.7 is cut to 1 and gives 255.
    return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
}

} // namespace

// ---- creation ---------------------------------------------------------------------------------

Label* Label::create()
{
    return makeLabel([](Label*) { return true; });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return makeLabel([&](Label* label) {
        if (fontSize <= 0.0f) {
            Log::error(kTag, "createWithSystemFont: the font size must be above 0");
            return false;
        }
        // The fields are written directly rather than through the setters, so the layout runs
        // once, in replaceText, with all the settings in place.
        label->_fontName = font;
        label->_fontSize = fontSize;
        label->_dimensions = Size(nonNegative(dimensions.width, "width"), nonNegative(dimensions.height, "height"));
        label->_hAlignment = hAlignment;
        label->_vAlignment = vAlignment;
        // setString would not do here: an empty text equals the label's initial one, so it would
        // return early and a label made with dimensions of 200 x 50 would never get its content
        // size.
        label->replaceText(text);
        return true;
    });
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return makeLabel([&](Label* label) {
        // This already lays out the still empty text; the settings stored after it take effect
        // through replaceText below.
        if (!label->setTTFConfig(TTFConfig(fontFilePath, fontSize))) {
            return false;
        }
        label->_dimensions = Size(nonNegative(dimensions.width, "width"), nonNegative(dimensions.height, "height"));
        label->_hAlignment = hAlignment;
        label->_vAlignment = vAlignment;
        label->replaceText(text);
        return true;
    });
}

Label* Label::createWithTTF(const TTFConfig& ttfConfig, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth)
{
    return makeLabel([&](Label* label) {
        if (!label->setTTFConfig(ttfConfig)) {
            return false;
        }
        label->_hAlignment = hAlignment;
        label->_maxLineWidth = nonNegative(maxLineWidth, "maximum line width");
        label->replaceText(text);
        return true;
    });
}

Label* Label::createWithBMFont(const std::string& bmfontFilePath, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth, const Vec2& imageOffset)
{
    return makeLabel([&](Label* label) {
        if (!label->setBMFontFilePath(bmfontFilePath, imageOffset)) {
            return false;
        }
        label->_hAlignment = hAlignment;
        label->_maxLineWidth = nonNegative(maxLineWidth, "maximum line width");
        label->replaceText(text);
        return true;
    });
}

Label::Label()
{
    // Set here rather than in init(): subclasses may run only the plain node's initialisation.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // The letters are child sprites, so they follow the label's colour and opacity only while both
    // cascades are on.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Label::~Label() = default;

bool Label::isFontFile(const std::string& fontName)
{
    if (fontName.empty()) {
        return false;
    }
    // The ending is tested first, so a ".ttf" or ".otf" name is accepted without asking the file
    // system.
    if (endsWithIgnoringCase(fontName, ".ttf") || endsWithIgnoringCase(fontName, ".otf")) {
        return true;
    }
    return FileUtils::getInstance()->isFileExist(fontName);
}

// ---- the font -----------------------------------------------------------------------------------

void Label::setSystemFontName(const std::string& fontName)
{
    if (fontName.empty()) {
        Log::error(kTag, "setSystemFontName: empty font name");
        return;
    }
    if (_kind == Kind::SYSTEM && fontName == _fontName) {
        return;
    }
    // Must come before the bitmap font is dropped: a bitmap label without an asked size holds 0 in
    // _fontSize, and its real size can only be read from _bmConfig while the kind is still BMFONT.
    _fontSize = getSystemFontSize();
    _bmConfig.reset();
    _atlas.reset();
    _kind = Kind::SYSTEM;
    _fontName = fontName;
    updateContent(true);
}

void Label::setSystemFontSize(float fontSize)
{
    // Stops 0 for bitmap fonts too, so going back to the file's own size is possible only through
    // setBMFontSize.
    if (fontSize <= 0.0f) {
        Log::error(kTag, "setSystemFontSize: the font size must be above 0");
        return;
    }
    if (_kind == Kind::BMFONT) {
        setBMFontSize(fontSize);
        return;
    }
    applyFontSize(fontSize);
}

void Label::applyFontSize(float fontSize)
{
    if (fontSize == _fontSize) {
        return;
    }
    // The glyph sizes change with the font size, so the letter sprites are dropped rather than
    // moved.
    _fontSize = fontSize;
    updateContent(true);
}

float Label::getSystemFontSize() const
{
    if (_kind != Kind::BMFONT || _fontSize > 0.0f) {
        return _fontSize;
    }
    return bmNativeSize();
}

// Reads _bmConfig without a check, so it may be called only while the kind is BMFONT; both callers
// test that first.
float Label::bmNativeSize() const
{
    // A file without an info size is measured by its line height.
    const int native = _bmConfig->getFontSize() > 0 ? _bmConfig->getFontSize() : _bmConfig->getLineHeight();
    return static_cast<float>(native);
}

bool Label::setTTFConfig(const TTFConfig& ttfConfig)
{
    // Both checks come before the first field is written, which is what leaves the label unchanged
    // on failure.
    if (ttfConfig.fontFilePath.empty()) {
        Log::error(kTag, "setTTFConfig: empty font file name");
        return false;
    }
    if (ttfConfig.fontSize <= 0.0f) {
        Log::error(kTag, "setTTFConfig: the font size must be above 0");
        return false;
    }
    _bmConfig.reset();
    _atlas.reset();
    _kind = Kind::TTF;
    _fontName = ttfConfig.fontFilePath;
    _fontSize = ttfConfig.fontSize;
    updateContent(true);
    return true;
}

TTFConfig Label::getTTFConfig() const
{
    if (_kind != Kind::TTF) {
        return TTFConfig("", getSystemFontSize());
    }
    return TTFConfig(_fontName, _fontSize);
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset, float fontSize)
{
    if (fontSize < 0.0f) {
        Log::error(kTag, "setBMFontFilePath: negative font size");
        return false;
    }
    // The configuration and the atlas are loaded into locals first, so a failure of either returns
    // with the old font still whole.
    BMFontConfiguration* config = BMFontConfiguration::create(bmfontFilePath);
    if (config == nullptr) {
        return false;
    }
    FontAtlas* atlas = config->createFontAtlas();
    if (atlas == nullptr) {
        return false;
    }
    _bmConfig = config;
    _atlas = atlas;
    // createFontAtlas hands over a reference of its own. It is given up only after _atlas has
    // taken one, since releasing earlier could destroy the atlas.
    atlas->release();
    _kind = Kind::BMFONT;
    _fontName = bmfontFilePath;
    _fontSize = fontSize;
    _imageOffset = imageOffset;
    updateContent(true);
    return true;
}

const std::string& Label::getBMFontFilePath() const
{
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::string none;
    return _kind == Kind::BMFONT ? _fontName : none;
}

void Label::setBMFontSize(float fontSize)
{
    if (_kind != Kind::BMFONT) {
        Log::warning(kTag, "setBMFontSize: the label has no bitmap font");
        return;
    }
    if (fontSize < 0.0f) {
        Log::error(kTag, "setBMFontSize: negative font size");
        return;
    }
    applyFontSize(fontSize);
}

float Label::getBMFontSize() const
{
    return _kind == Kind::BMFONT ? getSystemFontSize() : 0.0f;
}

// Asked size over the file's own: a file of size 32 asked for 16 gives 0.5. With no asked size the
// stored 0 would scale everything away, hence the 1.
float Label::bmFontScale() const
{
    if (_kind != Kind::BMFONT || _fontSize <= 0.0f) {
        return 1.0f;
    }
    return _fontSize / bmNativeSize();
}

std::unique_ptr<FontMetrics> Label::makeMetrics() const
{
    if (_kind == Kind::BMFONT) {
        // The file's numbers are in pixels and the layout works in points, so the scale is also
        // divided by the content scale factor: a font scale of 0.5 at a factor of 2 gives 0.25.
        return std::make_unique<BMFontMetrics>(*_bmConfig, bmFontScale() / contentScaleFactor());
    }
    return std::make_unique<SystemFontMetrics>(_fontSize);
}

// ---- the text -----------------------------------------------------------------------------------

void Label::setString(const std::string& text)
{
    if (text == _text) {
        return;
    }
    replaceText(text);
}

void Label::replaceText(const std::string& text)
{
    _text = text;
    // Must be refreshed before updateContent, which lays out these characters and sizes the letter
    // list by their count.
    _characters = Utf8::decode(_text);
    updateContent(true);
}

// ---- layout ---------------------------------------------------------------------------------------

void Label::setAlignment(TextHAlignment hAlignment)
{
    setHorizontalAlignment(hAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (hAlignment == _hAlignment && vAlignment == _vAlignment) {
        return;
    }
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    updateContent(false);
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment)
{
    // The one-argument setters all end in the two-argument setAlignment, which is virtual, so a
    // subclass overriding that one sees their changes too. Such an override must not call back
    // into these setters, or the calls would never end.
    setAlignment(hAlignment, _vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment)
{
    setAlignment(_hAlignment, vAlignment);
}

void Label::setDimensions(float width, float height)
{
    const Size dimensions(nonNegative(width, "width"), nonNegative(height, "height"));
    // Compared after negatives were turned into 0, so setting -5 on an axis that is already 0 logs
    // a warning but does not lay out again.
    if (dimensions == _dimensions) {
        return;
    }
    _dimensions = dimensions;
    updateContent(false);
}

void Label::setWidth(float width)
{
    setDimensions(width, _dimensions.height);
}

void Label::setHeight(float height)
{
    setDimensions(_dimensions.width, height);
}

void Label::setMaxLineWidth(float maxLineWidth)
{
    const float width = nonNegative(maxLineWidth, "maximum line width");
    if (width == _maxLineWidth) {
        return;
    }
    _maxLineWidth = width;
    updateContent(false);
}

void Label::setLineHeight(float lineHeight)
{
    const float height = std::max(lineHeight, 0.0f);
    if (height == _lineHeight) {
        return;
    }
    _lineHeight = height;
    updateContent(false);
}

float Label::getLineHeight() const
{
    // Without a line height of its own the label builds a fresh metrics object on each call to ask
    // the font.
    return _lineHeight > 0.0f ? _lineHeight : makeMetrics()->getLineHeight();
}

// Pass true whenever the characters or the font changed: the old sprites then show the wrong
// glyphs, and the letter list may have the wrong length. False is enough when only positions can
// differ.
void Label::updateContent(bool dropOldLetters)
{
    const std::unique_ptr<FontMetrics> metrics = makeMetrics();
    TextLayout::Settings settings;
    // A set width wins over the maximum line width even when it is larger: with a width of 200 and
    // a maximum of 120, lines wrap at 200.
    settings.wrapWidth = _dimensions.width > 0.0f ? _dimensions.width : _maxLineWidth;
    settings.lineHeight = _lineHeight > 0.0f ? _lineHeight : metrics->getLineHeight();
    settings.dimensions = _dimensions;
    settings.hAlignment = _hAlignment;
    settings.vAlignment = _vAlignment;
    _layout.compute(_characters, *metrics, settings);
    setContentSize(_layout.getContentSize());
    if (dropOldLetters) {
        dropLetters();
        return;
    }
    // Slots are filled only by getLetter, so characters nobody asked for are empty and skipped.
    for (std::size_t i = 0; i < _letters.size(); ++i) {
        if (_letters[i]) {
            placeLetter(i);
        }
    }
}

// ---- colour and effects -----------------------------------------------------------------------

void Label::setTextColor(const Color4B& color)
{
    _textColor = color;
}

void Label::enableShadow(const Color4B& shadowColor, const Size& offset, int blurRadius)
{
    _shadowEnabled = true;
    _shadowColor = shadowColor;
    _shadowOffset = offset;
    _shadowBlurRadius = std::max(blurRadius, 0);
}

void Label::enableOutline(const Color4B& outlineColor, int outlineSize)
{
    if (outlineSize <= 0) {
        // An outline set earlier stays as it was. The default size of -1 ends here too, so a call
        // with a colour alone changes nothing.
        return;
    }
    _outlineColor = outlineColor;
    _outlineSize = outlineSize;
}

void Label::disableEffect()
{
    disableEffect(LabelEffect::ALL);
}

void Label::disableEffect(LabelEffect effect)
{
    const bool all = effect == LabelEffect::ALL;
    if (all || effect == LabelEffect::SHADOW) {
        _shadowEnabled = false;
    }
    if (all || effect == LabelEffect::OUTLINE) {
        // The size doubles as the on/off state of the outline, so there is no separate flag; the
        // colour is kept.
        _outlineSize = 0;
    }
    if (all || effect == LabelEffect::ITALICS) {
        _italics = false;
    }
    if (all || effect == LabelEffect::BOLD) {
        _bold = false;
    }
    if (all || effect == LabelEffect::UNDERLINE) {
        _underline = false;
    }
    if (all || effect == LabelEffect::STRIKETHROUGH) {
        _strikethrough = false;
    }
}

// ---- font definitions -------------------------------------------------------------------------

FontDefinition Label::getFontDefinition() const
{
    FontDefinition definition;
    definition.fontName = _fontName;
    // The fraction is cut off, so 12.9 is reported as 12.
    definition.fontSize = static_cast<int>(getSystemFontSize());
    definition.alignment = _hAlignment;
    definition.vertAlignment = _vAlignment;
    definition.dimensions = _dimensions;
    definition.fontFillColor = Color3B(_textColor);
    definition.fontAlpha = _textColor.a;
    definition.shadow.shadowEnabled = _shadowEnabled;
    definition.shadow.shadowOffset = _shadowOffset;
    definition.shadow.shadowBlur = static_cast<float>(_shadowBlurRadius);
    // The inverse of alphaOf: an alpha of 128 becomes about 0.502, which alphaOf turns back into
    // 128.
    definition.shadow.shadowOpacity = static_cast<float>(_shadowColor.a) / 255.0f;
    definition.stroke.strokeEnabled = _outlineSize > 0;
    definition.stroke.strokeColor = Color3B(_outlineColor);
    definition.stroke.strokeAlpha = _outlineColor.a;
    definition.stroke.strokeSize = static_cast<float>(_outlineSize);
    return definition;
}

void Label::setFontDefinition(const FontDefinition& definition)
{
    if (!definition.fontName.empty()) {
        _fontName = definition.fontName;
    }
    if (definition.fontSize > 0) {
        _fontSize = static_cast<float>(definition.fontSize);
    } else if (_kind == Kind::BMFONT) {
        // Fixes the size the bitmap font was drawn at before its configuration is dropped below;
        // otherwise a stored 0 would become the size of the new font.
        _fontSize = getSystemFontSize();
    }
    _bmConfig.reset();
    _atlas.reset();
    _kind = isFontFile(_fontName) ? Kind::TTF : Kind::SYSTEM;
    _hAlignment = definition.alignment;
    _vAlignment = definition.vertAlignment;
    _dimensions =
        Size(nonNegative(definition.dimensions.width, "width"), nonNegative(definition.dimensions.height, "height"));
    _textColor = Color4B(definition.fontFillColor, definition.fontAlpha);
    disableEffect(LabelEffect::SHADOW);
    if (definition.shadow.shadowEnabled) {
        enableShadow(Color4B(0, 0, 0, alphaOf(definition.shadow.shadowOpacity)), definition.shadow.shadowOffset,
                     static_cast<int>(definition.shadow.shadowBlur));
    }
    // Needed before enabling, because enableOutline ignores a size of 0 or less and would leave
    // the previous outline on.
    disableEffect(LabelEffect::OUTLINE);
    if (definition.stroke.strokeEnabled) {
        enableOutline(Color4B(definition.stroke.strokeColor, definition.stroke.strokeAlpha),
                      static_cast<int>(definition.stroke.strokeSize));
    }
    updateContent(true);
}

// ---- letters ------------------------------------------------------------------------------------

Sprite* Label::getLetter(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _characters.size()) {
        return nullptr;
    }
    const auto i = static_cast<std::size_t>(index);
    // A sprite taken out of the label, or moved to another parent, no longer counts; its slot is
    // cleared and a new sprite is made.
    if (_letters[i] && _letters[i]->getParent() == this) {
        return _letters[i].get();
    }
    _letters[i].reset();
    Rect box;
    if (!_layout.getLetterBox(i, &box)) {
        return nullptr;
    }
    Sprite* sprite = nullptr;
    if (_kind == Kind::BMFONT) {
        const BMFontChar* glyph = _bmConfig->getCharacter(_characters[i]);
        const float factor = contentScaleFactor();
        // The page rectangle is in pixels and the sprite wants points: a glyph at x 64 with an
        // image offset of 10 starts at 37 when the factor is 2.
        const Rect rect((static_cast<float>(glyph->x) + _imageOffset.x) / factor,
                        (static_cast<float>(glyph->y) + _imageOffset.y) / factor,
                        static_cast<float>(glyph->width) / factor, static_cast<float>(glyph->height) / factor);
        sprite = Sprite::createWithTexture(_atlas->getTexture(glyph->page), rect);
        if (sprite != nullptr) {
            // The rectangle stays in unscaled points, as it selects the part of the page; the font
            // scale goes on the sprite. A glyph 40 pixels wide at a factor of 2 and a scale of 0.5
            // is cut as 20 points and shown as 10.
            sprite->setScale(bmFontScale());
        }
    } else {
        sprite = Sprite::create();
        if (sprite != nullptr) {
            sprite->setTextureRect(Rect(Vec2::ZERO, box.size));
        }
    }
    if (sprite == nullptr) {
        return nullptr;
    }
    // The slot must be filled before placeLetter, which reads the sprite from it.
    _letters[i] = sprite;
    placeLetter(i);
    addChild(sprite);
    return sprite;
}

// Needs a sprite in the slot. It is set by its centre, so a box starting at x 10 and 8 wide puts
// it at x 14.
void Label::placeLetter(std::size_t index)
{
    Rect box;
    if (!_layout.getLetterBox(index, &box)) {
        return;
    }
    _letters[index]->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _letters[index]->setPosition(box.getMidX(), box.getMidY());
}

void Label::dropLetters()
{
    for (const RefPtr<Sprite>& letter : _letters) {
        // Sprites that callers moved elsewhere are left with their new parent; the label only
        // gives up its own reference.
        if (letter && letter->getParent() == this) {
            removeChild(letter.get(), true);
        }
    }
    // Restores one empty slot per current character, the length getLetter relies on when it
    // indexes the list after checking only _characters.
    _letters.assign(_characters.size(), RefPtr<Sprite>());
}

bool Label::getLetterBox(int index, Rect* box) const
{
    // Negative indexes are turned away before the cast, which would make them huge positive
    // numbers; the upper end is left to the layout.
    return index >= 0 && _layout.getLetterBox(static_cast<std::size_t>(index), box);
}

float Label::getLineWidth(int line) const
{
    return line >= 0 ? _layout.getLineWidth(static_cast<std::size_t>(line)) : 0.0f;
}

Texture2D* Label::getTexture()
{
    if (_kind == Kind::BMFONT) {
        const auto& pages = _bmConfig->getPageFiles();
        return pages.empty() ? nullptr : _atlas->getTexture(pages.begin()->first);
    }
    const float factor = contentScaleFactor();
    // Rounded up so the texture covers the whole content: 50.2 points at a factor of 2 is 100.4
    // and gives 101 pixels.
    const int wide = static_cast<int>(std::ceil(getContentSize().width * factor));
    const int high = static_cast<int>(std::ceil(getContentSize().height * factor));
    if (wide <= 0 || high <= 0) {
        _texture.reset();
        return nullptr;
    }
    // Compared in pixels, so a new text whose content rounds to the same size gets the same
    // texture back.
    if (_texture && _texture->getPixelsWide() == wide && _texture->getPixelsHigh() == high) {
        return _texture.get();
    }
    auto* texture = new (std::nothrow) Texture2D();
    if (texture == nullptr) {
        return nullptr;
    }
    if (!texture->initWithSize(wide, high, Texture2D::PixelFormat::RGBA8888)) {
        texture->release();
        return nullptr;
    }
    _texture = texture;
    // Gives up the reference from new now that _texture holds one. The caller gets a plain pointer
    // and must retain it to keep it past a change of size.
    texture->release();
    return _texture.get();
}

} // namespace engine
