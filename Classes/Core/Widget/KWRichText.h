#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class RichElementText;
} // namespace engine

// A block of marked-up text (server texts of menu, gacha and event pages): runs of styled text,
// pictures and line breaks read from an XML fragment (MyXMLVisitor), laid out as lines of labels
// and sprites and aligned line by line.
//
// Laying out (formatText): while the widget ignores its content size (the default) each element
// is one node and only line breaks start lines; the nodes of a line stand side by side from x = 0,
// the first line at y = 0 and each next one lower by the tallest node of the line before, and the
// size becomes (the widths of all nodes together, the drop of all lines). Otherwise runs wrap at
// the custom width, per word or per character: starting at the custom height, each line drops by
// its tallest node plus the vertical space, and a line takes the alignment of the last label on
// it (left, centred or right across the custom width). Every node has anchor (0, 0).
//
// A run's label is a TrueType label when its face names an existing file, else a system-font
// label, with the run's effects and alignment. A tapped link opens in the platform's browser when
// it is an http or https address; any other is refused with a log line.
class KWRichText : public engine::RichText {
public:
    static constexpr int kRendererZOrder = 1;

    // An autoreleased widget holding the mark-up's elements; for mark-up that does not parse, an
    // empty widget (the error is logged). nullptr only when the widget itself cannot be made.
    static KWRichText* createWithXML(const std::string& markup);

    KWRichText() = default;

    // Reads the mark-up inside <font face="Verdana" size="12" color="#ffffff"> and appends its
    // elements. False, with a log line naming the fault, when it does not parse; nothing is
    // appended then.
    bool initWithXML(const std::string& markup);

    // Rebuilds the lines when the layout changed since the last call; nothing otherwise.
    void formatText() override;

    // How far below the top of the widget the last laid-out node stands: the negated y of the
    // last node the latest formatting placed; 0 when it placed none.
    float getRenderHeight() const;

protected:
    // Puts the run on the current line, cutting it where the line is full and going on with the
    // rest on new lines; a white-space character at a cut is dropped.
    void handleTextRenderer(const std::string& text, const std::string& fontName, float fontSize,
                            const engine::Color3B& color, std::uint8_t opacity, unsigned flags, const std::string& url);
    // Places the lines and adds their nodes as protected children.
    void formarRenderers();

    // http and https addresses go to the platform's browser.
    void openLink(const std::string& url) override;

private:
    // The run's label, or nullptr (with a log line) when the label cannot be made.
    static engine::Label* makeLabel(const std::string& text, const std::string& fontName, float fontSize,
                                    unsigned flags, const std::string& url);
    void formatWithoutWrapping();
    void formatWrapping();
    // Each places the lines and returns the size they make.
    engine::Size placeLinesWithoutWrapping();
    engine::Size placeWrappedLines();
};
