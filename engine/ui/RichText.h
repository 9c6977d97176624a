#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/ui/RichElement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NullRenderer;
class Sprite;

// The base of rich-text widgets: a list of elements (runs of text, images, nodes, line breaks)
// laid out as lines of nodes. This class keeps what every such widget shares; the formatting pass
// itself, how runs become labels and how lines are placed, is formatText() of the widget built on
// it, which uses the pieces below.
//
// - Elements: appended in order. Anything the layout depends on (the elements, the wrap mode, the
//   vertical space, the size given, the size mode) marks the layout changed; formatText() is
//   expected to do nothing while it is unchanged, and the widget formats itself before it is
//   drawn when it has changed, so a widget added without an explicit formatText() still shows.
// - Size: setContentSize() gives the custom size. While the widget ignores the content size (the
//   default) its size, custom size included, follows what was laid out; otherwise it keeps the
//   custom size and lines wrap at the custom width.
// - Lines: during formatting, a list of lines, each a list of nodes; the remaining width of the
//   current line starts at the custom width on each new line.
// - Wrapping: a run wider than what is left of a line is cut at the last word boundary that fits
//   (before a breaking space, which the caller drops, or beside a wide East Asian character) or,
//   per character, after the last character that fits. On a line that holds nothing yet at least
//   one character is always taken (a word wider than the line is cut between characters), so
//   every pass over a run makes progress.
// - Protected children: the nodes a formatting placed. They are ordinary children (they draw,
//   dump and take touches as any child), recorded apart so the widget can take back its own
//   without touching the children its caller added.
// - Widths: a node takes its content width on a line, except that a one-line label of a system or
//   TrueType font also takes the breaking spaces after its last letter, which labels leave out of
//   their width: the next node starts where the pen stopped, so "Get <b>100</b>" keeps its space.
// - Links: a node given a link listener calls openLink() of the rich text it sits in when it is
//   tapped (touched and released inside it); this class opens nothing itself.
class RichText : public Node {
public:
    enum class WrapMode { WRAP_PER_WORD, WRAP_PER_CHAR };

    // Measures a piece of a run in the run's font, in points.
    using TextWidth = std::function<float(const std::string& piece)>;

    RichText() = default;
    bool init() override;

    // ---- elements ---------------------------------------------------------------------------
    // A null element is refused with a log line.
    void pushBackElement(RichElement* element);
    const std::vector<RefPtr<RichElement>>& getElements() const { return _elements; }

    // Lays the elements out as protected children; nothing while the layout is unchanged.
    virtual void formatText() = 0;

    // ---- settings ---------------------------------------------------------------------------
    void setWrapMode(WrapMode wrapMode);
    WrapMode getWrapMode() const { return _wrapMode; }
    // The space added above each wrapped line, in points.
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return _verticalSpace; }
    // True: one line per explicit break, no wrapping, the size follows the content. False: lines
    // wrap at the custom width and the size stays the custom size (set at once).
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _ignoreSize; }
    // Gives the custom size (and the content size, until the next formatting decides it).
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return _customSize; }

    // ---- protected children -----------------------------------------------------------------
    // Adds the node as a child and records it as the widget's own. A null node or one that has a
    // parent already is refused with a log line.
    void addProtectedChild(Node* child, int localZOrder);
    // Removes the recorded nodes that are still children, without clean-up (a node of the
    // caller's keeps its actions when it comes back), and forgets them all.
    void removeAllProtectedChildren();
    // In the order they were added.
    const std::vector<RefPtr<Node>>& getProtectedChildren() const { return _protectedChildren; }

    // ---- links ------------------------------------------------------------------------------
    // Gives the node a touch listener that, when the node is tapped while it is a child of a
    // rich text, calls that rich text's openLink(url). A null node is ignored.
    static void addLinkListener(Node* node, const std::string& url);
    // A tapped link. This class has no way to open one: it logs that it did not.
    virtual void openLink(const std::string& url);

    // ---- split searches ---------------------------------------------------------------------
    // How many characters (UTF-8 code points, see Utf8) of a text wider than `width` go before a
    // cut at the last word boundary whose piece fits; 0 when none does. A piece fits when it is at
    // most a thousandth of a point wider than the width.
    //
    // The searches read and measure the text only as far as a line of that width reaches (piece
    // widths grow with the piece), so cutting a long run into lines takes time in proportion to
    // its length. `allFit`, when given, tells whether every piece looked at fit, that is whether
    // the whole text may fit.
    static int findSplitPositionForWord(std::string_view text, float width, const TextWidth& widthOf,
                                        bool* allFit = nullptr);
    // How many characters of a text wider than `width` fit; 0 when not even the first does.
    static int findSplitPositionForChar(std::string_view text, float width, const TextWidth& widthOf,
                                        bool* allFit = nullptr);
    // Where character `count` of the text begins, in bytes; the size past the end.
    static std::size_t characterOffset(std::string_view text, int count);
    // The text from character `first` on, cut between characters; empty past the end.
    static std::string textFromCharacter(const std::string& text, int first);
    // The first `count` characters of the text.
    static std::string textBeforeCharacter(const std::string& text, int count);
    // True for the characters a cut drops: breaking spaces, the no-break space and line feeds.
    static bool isDroppedAtCut(char32_t c);

    // Formats a changed layout, then draws.
    void visit(NullRenderer& renderer, const AffineTransform& parentToWorld) override;

    std::string getDumpClassName() const override { return "RichText"; }

protected:
    // The layout changed (true) or has just been formatted (false).
    bool isFormatTextDirty() const { return _formatTextDirty; }
    void setFormatTextDirty(bool dirty) { _formatTextDirty = dirty; }

    // ---- lines ------------------------------------------------------------------------------
    // Opens a line; its remaining width is the custom width.
    void addNewLine();
    // Puts the node at the end of the current line (opening one when there is none).
    void pushToContainer(Node* renderer);
    const std::vector<std::vector<RefPtr<Node>>>& getLines() const { return _lines; }
    bool isCurrentLineEmpty() const { return _lines.empty() || _lines.back().empty(); }
    // Forgets the lines (the nodes stay where they were placed).
    void releaseLines() { _lines.clear(); }
    float getLeftSpaceWidth() const { return _leftSpaceWidth; }
    void setLeftSpaceWidth(float width) { _leftSpaceWidth = width; }

    // The cut of a run wider than `width` for the wrap mode; at least 1 when the current line
    // holds nothing yet and the text is not empty.
    int findSplitPosition(std::string_view text, float width, const TextWidth& widthOf, bool* allFit = nullptr) const;

    // The width the node takes on a line (see Widths above).
    static float getRendererWidth(const Node* renderer);

    // ---- images and nodes -------------------------------------------------------------------
    // A sprite of the picture; a width or height not below 0 scales it to that size on its axis
    // (a picture 0 points wide or tall is not scaled on that axis) and the content size becomes
    // the scaled size. nullptr, with a log line, when the picture does not load.
    Sprite* makeImageRenderer(const std::string& filePath, int width, int height) const;
    // While wrapping: the picture's sprite, coloured, on the current line, or on a new one when
    // it is wider than what is left and the current line holds something.
    void handleImageRenderer(const std::string& filePath, const Color3B& color, std::uint8_t opacity, int width,
                             int height);
    // The same for a node of the caller's. A node with a parent other than this widget is left
    // where it is, with a log line.
    void handleCustomRenderer(Node* renderer, const Color3B& color, std::uint8_t opacity);
    // True when the node may be laid out here: it has no parent, or this widget is its parent.
    bool canPlace(const Node* renderer) const;

    // The content size after a formatting: the laid-out size while ignoring the content size (it
    // becomes the custom size too), else the custom size.
    void updateContentSizeWithTextureSize(const Size& size);

private:
    void placeOnLine(Node* renderer);
    void markChanged() { _formatTextDirty = true; }

    std::vector<RefPtr<RichElement>> _elements;
    bool _formatTextDirty = true;
    std::vector<std::vector<RefPtr<Node>>> _lines;
    float _leftSpaceWidth = 0.0f;
    Size _customSize;
    bool _ignoreSize = true;
    WrapMode _wrapMode = WrapMode::WRAP_PER_WORD;
    float _verticalSpace = 0.0f;
    std::vector<RefPtr<Node>> _protectedChildren;
};

} // namespace engine
