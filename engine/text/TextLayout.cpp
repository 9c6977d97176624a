/*
 * Turns a text into placed letter boxes in two stages. LineBreaker gives each character a line
 * index and a pen position and each line a width; TextLayout::compute then aligns the lines within
 * the content size and shifts each letter's box to its line's origin. The breaker's pen, width and
 * previous-character fields describe the line being filled, and endLine resets them, so the
 * current line's index is the number of widths already pushed. The getters answer from what the
 * last compute stored.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kWidthTolerance = 0.001f;

// Places the characters of one text on lines, greedily, one word at a time.
class LineBreaker {
public:
    LineBreaker(const std::u32string& text, const FontMetrics& font, float wrapWidth)
        : _text(text), _font(font), _wrapWidth(wrapWidth)
    {
    }

    // Fills the line and pen position of every character and the width of every line.
    void run(std::vector<std::size_t>* lines, std::vector<float>* pens, std::vector<float>* widths)
    {
        _lineOf = lines;
        _penOf = pens;
        _lineOf->assign(_text.size(), 0);
        _penOf->assign(_text.size(), 0.0f);
        // Returning here leaves *widths as the caller passed it; compute passes an empty vector,
        // so an empty text gets no line.
        if (_text.empty()) {
            return;
        }
        std::size_t start = 0;
        while (true) {
            std::size_t end = _text.find(U'\n', start);
            if (end == std::u32string::npos) {
                end = _text.size();
            }
            placeParagraph(start, end);
            if (end == _text.size()) {
                break;
            }
            // The line feed is placed on the line it ends, so its index has a line too. A text
            // ending in one gets a last empty line: "ab\n" gives two widths, the second 0.
            place(end);
            endLine();
            start = end + 1;
        }
        endLine();
        *widths = _widths;
    }

private:
    void placeParagraph(std::size_t begin, std::size_t end)
    {
        std::size_t i = begin;
        while (i < end) {
            if (FontMetrics::isBreakingSpace(_text[i])) {
                place(i++);
                continue;
            }
            std::size_t wordEnd = i + 1;
            // A wide character keeps wordEnd at i + 1 and so forms a word alone; a run of other
            // characters stops before one.
            if (!FontMetrics::isWide(_text[i])) {
                while (wordEnd < end && !FontMetrics::isBreakingSpace(_text[wordEnd]) &&
                       !FontMetrics::isWide(_text[wordEnd])) {
                    ++wordEnd;
                }
            }
            placeWord(i, wordEnd);
            i = wordEnd;
        }
    }

    void placeWord(std::size_t begin, std::size_t end)
    {
        // Spaces alone do not set _lineHasText, so a word after leading spaces stays on their
        // line. With advances of 5, a space of 2.5, no kerning and a wrap width of 10, "a bb"
        // reaches 7.5 before "bb", and 17.5 does not fit, so "bb" starts a new line.
        if (_lineHasText && !fits(measure(begin, end))) {
            endLine();
        }
        // Measured again because endLine may have reset the pen and the previous character, which
        // changes both the room left and the kerning.
        if (fits(measure(begin, end))) {
            for (std::size_t i = begin; i < end; ++i) {
                place(i);
            }
            return;
        }
        // Wider than a whole line: broken between characters, keeping at least one per line.
        for (std::size_t i = begin; i < end; ++i) {
            if (_lineHasText && !fits(measure(i, i + 1))) {
                endLine();
            }
            place(i);
        }
    }

    // The pen's travel over text[begin, end) if placed next on the current line.
    float measure(std::size_t begin, std::size_t end) const
    {
        float width = 0.0f;
        bool hasPrevious = _hasPrevious;
        char32_t previous = _previous;
        for (std::size_t i = begin; i < end; ++i) {
            // Starts from the last placed character, as place does, so the measured travel matches
            // the pen's real movement.
            if (hasPrevious) {
                width += _font.getKerning(previous, _text[i]);
            }
            width += _font.getAdvance(_text[i]);
            previous = _text[i];
            hasPrevious = true;
        }
        return width;
    }

    // The tolerance keeps float rounding in the summed advances from breaking a word that exactly
    // fills the line. A wrap width of 0 or less makes everything fit.
    bool fits(float width) const { return _wrapWidth <= 0.0f || _pen + width <= _wrapWidth + kWidthTolerance; }

    void place(std::size_t i)
    {
        const char32_t c = _text[i];
        if (_hasPrevious) {
            _pen += _font.getKerning(_previous, c);
        }
        (*_lineOf)[i] = _widths.size();
        (*_penOf)[i] = _pen;
        _pen += _font.getAdvance(c);
        // Breaking spaces move the pen but not _lineWidth, so trailing spaces do not shift a
        // centred or right-aligned line.
        if (!FontMetrics::isBreakingSpace(c) && c != U'\n') {
            _lineWidth = _pen;
            _lineHasText = true;
        }
        _previous = c;
        _hasPrevious = true;
    }

    void endLine()
    {
        _widths.push_back(_lineWidth);
        _pen = 0.0f;
        _lineWidth = 0.0f;
        _lineHasText = false;
        // Without this, the first character of the next line would be kerned against the last one
        // of this line.
        _hasPrevious = false;
    }

    const std::u32string& _text;
    const FontMetrics& _font;
    const float _wrapWidth;
    std::vector<std::size_t>* _lineOf = nullptr;
    std::vector<float>* _penOf = nullptr;
    std::vector<float> _widths;
    float _pen = 0.0f;
    float _lineWidth = 0.0f;
    bool _lineHasText = false;
    bool _hasPrevious = false;
    char32_t _previous = 0;
};

} // namespace

void TextLayout::compute(const std::u32string& text, const FontMetrics& font, const Settings& settings)
{
    std::vector<std::size_t> lineOf;
    std::vector<float> penOf;
    std::vector<float> widths;
    LineBreaker(text, font, settings.wrapWidth).run(&lineOf, &penOf, &widths);

    float blockWidth = 0.0f;
    for (float width : widths) {
        blockWidth = std::max(blockWidth, width);
    }
    const float lineHeight = settings.lineHeight;
    const float blockHeight = static_cast<float>(widths.size()) * lineHeight;
    _contentSize = Size(settings.dimensions.width > 0.0f ? settings.dimensions.width : blockWidth,
                        settings.dimensions.height > 0.0f ? settings.dimensions.height : blockHeight);

    // With y up, this is the height of the block's top edge. For a content height of 100 and a
    // block of 40 it is 100 for TOP, 70 for CENTER (30 free above and below) and 40 for BOTTOM.
    float blockTop = _contentSize.height;
    if (settings.vAlignment == TextVAlignment::CENTER) {
        blockTop = (_contentSize.height + blockHeight) / 2.0f;
    } else if (settings.vAlignment == TextVAlignment::BOTTOM) {
        blockTop = blockHeight;
    }

    _lines.assign(widths.size(), Line());
    for (std::size_t k = 0; k < widths.size(); ++k) {
        float x = 0.0f;
        if (settings.hAlignment == TextHAlignment::CENTER) {
            x = (_contentSize.width - widths[k]) / 2.0f;
        } else if (settings.hAlignment == TextHAlignment::RIGHT) {
            x = _contentSize.width - widths[k];
        }
        _lines[k].width = widths[k];
        _lines[k].origin = Vec2(x, blockTop - static_cast<float>(k) * lineHeight);
    }

    _placements.assign(text.size(), Placement());
    _visible.assign(text.size(), false);
    _boxes.assign(text.size(), Rect());
    for (std::size_t i = 0; i < text.size(); ++i) {
        _placements[i] = {lineOf[i], penOf[i]};
        Rect box;
        // A character without a letter keeps its placement, but its box stays empty and its
        // visible flag false, so indices still match the text.
        if (!font.getLetterBox(text[i], lineHeight, &box)) {
            continue;
        }
        const Vec2& origin = _lines[lineOf[i]].origin;
        box.origin += Vec2(origin.x + penOf[i], origin.y);
        _boxes[i] = box;
        _visible[i] = true;
    }
}

float TextLayout::getLineWidth(std::size_t line) const
{
    return line < _lines.size() ? _lines[line].width : 0.0f;
}

std::size_t TextLayout::getLineOf(std::size_t index) const
{
    return index < _placements.size() ? _placements[index].line : 0;
}

bool TextLayout::getLetterBox(std::size_t index, Rect* box) const
{
    if (index >= _visible.size() || !_visible[index]) {
        return false;
    }
    *box = _boxes[index];
    return true;
}

} // namespace engine
