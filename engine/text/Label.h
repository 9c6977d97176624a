#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/FontDefinition.h"
#include "engine/text/LabelEffect.h"
#include "engine/text/TTFConfig.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontMetrics;

// A node that shows a text in a system font (by name), a TrueType font (by file) or a bitmap font
// (a ".fnt" file and its page images). Glyph metrics are fixed and documented (SystemFontMetrics
// for system and TrueType fonts, the file's own numbers for bitmap fonts; see
// engine/text/README.md), so the content size, the line breaks and the letter positions follow
// from the text and the settings alone, and are recomputed at once by every setter.
//
// The content size is the dimensions when they are set, on each axis where they are above 0, and
// otherwise the size of the block of lines (TextLayout). Lines wrap at the dimensions' width, or
// at the maximum line width when no width is set. Length and letter indexes count characters
// (Unicode code points; see Utf8 for bad bytes). The colour and opacity of the label cascade to
// its letters. Shadow, outline, italics, bold, underline and strikethrough are recorded for the
// callers that read them back; they do not change the metrics.
class Label : public Node {
public:
    static constexpr const char* DEFAULT_SYSTEM_FONT = "Helvetica";
    static constexpr float DEFAULT_FONT_SIZE = 12.0f;

    // An empty label in the default system font and size.
    static Label* create();
    // nullptr, with a log line, for a font size not above 0.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // The font file is kept by name and never read, so it need not exist. nullptr, with a log
    // line, for an empty file name or a font size not above 0.
    static Label* createWithTTF(const std::string& text, const std::string& fontFilePath, float fontSize,
                                const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const TTFConfig& ttfConfig, const std::string& text,
                                TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.0f);
    // The image offset moves every glyph's rectangle in its page (in the page's pixels), for fonts
    // packed inside a larger image. nullptr, with one log line, when the .fnt is refused or a page
    // image does not load.
    static Label* createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0.0f,
                                   const Vec2& imageOffset = Vec2::ZERO);

    // A label in the default system font; subclasses construct themselves and pick their font.
    Label();
    ~Label() override;

    // True when the name looks like a font file (it ends with ".ttf" or ".otf", in any case) or
    // names an existing file; false for system font names such as "Helvetica-Bold".
    static bool isFontFile(const std::string& fontName);

    // ---- the font ---------------------------------------------------------------------------
    // Makes the label a system-font label of that name (a bitmap font is dropped; the size stays).
    virtual void setSystemFontName(const std::string& fontName);
    // The font the label draws with, whatever its kind: the system font name, the TrueType file
    // or the .fnt file.
    const std::string& getSystemFontName() const { return _fontName; }
    // The size of a system or TrueType font; for a bitmap font, as setBMFontSize. Sizes not above
    // 0 are refused with a log line.
    virtual void setSystemFontSize(float fontSize);
    // The size the label draws at; for a bitmap font without an asked size, the file's own size.
    float getSystemFontSize() const;

    // False, with a log line, for an empty file or a size not above 0; the label is then unchanged.
    virtual bool setTTFConfig(const TTFConfig& ttfConfig);
    // The file and size of a TrueType label; an empty file for other labels.
    TTFConfig getTTFConfig() const;

    // A font size above 0 scales the file's metrics to it; 0 keeps the file's size. False, with
    // one log line, when the file is refused or a page image does not load; the label is then
    // unchanged.
    virtual bool setBMFontFilePath(const std::string& bmfontFilePath, const Vec2& imageOffset = Vec2::ZERO,
                                   float fontSize = 0.0f);
    // The .fnt file as given, empty for labels of other fonts.
    const std::string& getBMFontFilePath() const;
    // 0 goes back to the file's own size; a negative size is refused with a log line. Nothing for
    // labels of other fonts (with a log line).
    virtual void setBMFontSize(float fontSize);
    float getBMFontSize() const;
    bool isBMFont() const { return _kind == Kind::BMFONT; }
    bool isTTF() const { return _kind == Kind::TTF; }
    // The bitmap font's pages, nullptr for other labels.
    FontAtlas* getFontAtlas() const { return _atlas.get(); }

    // ---- the text ---------------------------------------------------------------------------
    // A different text drops the letter sprites handed out for the old one.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // In characters.
    int getStringLength() const { return static_cast<int>(_characters.size()); }
    int getStringNumLines() const { return static_cast<int>(_layout.getLineCount()); }

    // ---- layout -----------------------------------------------------------------------------
    virtual void setAlignment(TextHAlignment hAlignment);
    virtual void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    virtual void setHorizontalAlignment(TextHAlignment hAlignment);
    virtual void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // 0 on an axis: the label fits its text on that axis. Negative values count as 0 (with a log
    // line).
    virtual void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    virtual void setWidth(float width);
    float getWidth() const { return _dimensions.width; }
    virtual void setHeight(float height);
    float getHeight() const { return _dimensions.height; }
    // Where lines wrap when no width is set; 0 for no wrapping. Negative counts as 0.
    virtual void setMaxLineWidth(float maxLineWidth);
    float getMaxLineWidth() const { return _maxLineWidth; }
    // The distance between line tops; 0 (or less) goes back to the font's own.
    virtual void setLineHeight(float lineHeight);
    float getLineHeight() const;

    // ---- colour and effects -----------------------------------------------------------------
    // The colour of the glyphs, with its alpha; the node colour and opacity multiply it.
    virtual void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }

    virtual void enableShadow(const Color4B& shadowColor = Color4B::BLACK, const Size& offset = Size(2.0f, -2.0f),
                              int blurRadius = 0);
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    int getShadowBlurRadius() const { return _shadowBlurRadius; }

    // How the glyphs blend with what is under them; recorded for the callers that read it back.
    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // A width not above 0 changes nothing.
    virtual void enableOutline(const Color4B& outlineColor, int outlineSize = -1);
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    // 0 when there is no outline.
    int getOutlineSize() const { return _outlineSize; }

    virtual void enableItalics() { _italics = true; }
    virtual void enableBold() { _bold = true; }
    virtual void enableUnderline() { _underline = true; }
    virtual void enableStrikethrough() { _strikethrough = true; }
    bool isItalicsEnabled() const { return _italics; }
    bool isBoldEnabled() const { return _bold; }
    bool isUnderlineEnabled() const { return _underline; }
    bool isStrikethroughEnabled() const { return _strikethrough; }

    // Turns every effect off.
    virtual void disableEffect();
    virtual void disableEffect(LabelEffect effect);

    // ---- font definitions -------------------------------------------------------------------
    // The font name and size (whole points), alignments, dimensions, text colour, shadow (its
    // opacity is the shadow colour's alpha over 255) and outline.
    FontDefinition getFontDefinition() const;
    // Makes the label a system-font label with the definition's settings. The shadow, when on, is
    // black with an alpha of opacity x 255; the outline, when on with a width above 0, has the
    // stroke colour and alpha. Effects the definition has off are turned off.
    virtual void setFontDefinition(const FontDefinition& definition);

    // ---- letters ----------------------------------------------------------------------------
    // The sprite of the character at the index, made on first use and added as a child of the
    // label: for a bitmap font a sprite of the glyph's rectangle of its page texture (scaled by the
    // font's scale), for other fonts a sprite without texture the size of the letter's box.
    // Either is centred on the letter's box (anchor 0.5, 0.5). nullptr for an index out of range
    // and for characters without a letter (spaces, line feeds, other control characters,
    // characters a bitmap font lacks). Forgotten when the text or the font changes; the
    // alignments and sizes only move them.
    virtual Sprite* getLetter(int index);
    // The letter's box in the label's space, whether or not its sprite was made; false when the
    // character shows no letter.
    bool getLetterBox(int index, Rect* box) const;
    // The width of a line, without the spaces at its end; 0 for a line that does not exist.
    float getLineWidth(int line) const;

    // The bitmap font's first page, or a texture the size of the content for other labels
    // (remade when the size changes; nullptr while the content is empty).
    Texture2D* getTexture();

    std::string getDumpClassName() const override { return "Label"; }
    std::string getDumpText() const override { return _text; }

private:
    enum class Kind { SYSTEM, TTF, BMFONT };

    std::unique_ptr<FontMetrics> makeMetrics() const;
    // The file's own size, and the asked size over it (1 without an asked size).
    float bmNativeSize() const;
    float bmFontScale() const;
    // Recomputes the layout and the content size; letters are dropped when the text or font
    // changed, moved otherwise.
    void updateContent(bool dropLetters);
    // Takes a new text and lays the label out afresh, even when the text is the same (the create
    // functions set the text last, after the settings it is laid out by).
    void replaceText(const std::string& text);
    // Takes a checked font size and lays the label out again when it differs.
    void applyFontSize(float fontSize);
    void dropLetters();
    void placeLetter(std::size_t index);

    Kind _kind = Kind::SYSTEM;
    std::string _fontName = DEFAULT_SYSTEM_FONT;
    float _fontSize = DEFAULT_FONT_SIZE;
    RefPtr<BMFontConfiguration> _bmConfig;
    RefPtr<FontAtlas> _atlas;
    Vec2 _imageOffset;

    std::string _text;
    std::u32string _characters;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;
    float _maxLineWidth = 0.0f;
    float _lineHeight = 0.0f;
    TextLayout _layout;
    std::vector<RefPtr<Sprite>> _letters;
    RefPtr<Texture2D> _texture;

    Color4B _textColor = Color4B::WHITE;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B::BLACK;
    Size _shadowOffset;
    int _shadowBlurRadius = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    Color4B _outlineColor = Color4B::BLACK;
    int _outlineSize = 0;
    bool _italics = false;
    bool _bold = false;
    bool _underline = false;
    bool _strikethrough = false;
};

} // namespace engine
