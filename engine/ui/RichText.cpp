/*
 * Keeps the elements, settings, lines and placed nodes that the formatText() of a derived widget
 * works with. A changed setting or a new element sets a dirty flag, and visit() formats before
 * drawing while it is set; visit() does not clear the flag, so formatText() has to. During a
 * formatting, nodes enter _lines through placeOnLine() or pushToContainer() while _leftSpaceWidth
 * counts down. Text runs are cut by findSplitPosition(), whose results count code points and
 * become byte offsets through characterOffset().
 */
#include "engine/ui/RichText.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Label.h"
#include "engine/text/SystemFontMetrics.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kTag = "RichText";
// As the labels' own wrapping: a width is crossed when passed by more than a thousandth of a point.
constexpr float kWidthTolerance = 0.001f;

bool fits(float pieceWidth, float width)
{
    // For a width of 100, a piece of 100.0005 fits and one of 100.002 does not.
    return pieceWidth <= width + kWidthTolerance;
}

// Before a breaking space (which the cut drops), and before or after a wide East Asian character,
// which is a word of its own.
bool isWordBoundary(char32_t c, char32_t previous)
{
    return FontMetrics::isBreakingSpace(c) || FontMetrics::isWide(c) || FontMetrics::isWide(previous);
}

// A long stretch without a boundary is measured now and then (at positions that are powers of
// two), so a word longer than the line ends the search once it is past the width instead of
// being read to its end.
bool isCheckpoint(int position)
{
    // Clearing the lowest set bit leaves zero only for a power of two: 16 & 15 is 0, but 12 & 11
    // is 8. The checkpoints are thus 8, 16, 32 and so on.
    return position >= 8 && (position & (position - 1)) == 0;
}

float widthOfPrefix(std::string_view text, std::size_t bytes, const RichText::TextWidth& widthOf)
{
    // Each measurement copies and measures the whole prefix again, so its cost grows with the
    // position in the text.
    return widthOf(std::string(text.substr(0, bytes)));
}

bool contains(const Node* node, const Touch* touch)
{
    // The point is compared in the node's own space, so the node's position and scale need no
    // handling here.
    const Vec2 point = node->convertTouchToNodeSpace(touch);
    const Size& size = node->getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(point);
}

} // namespace

bool RichText::init()
{
    return Node::init();
}

// ---- elements -----------------------------------------------------------------------------------

void RichText::pushBackElement(RichElement* element)
{
    if (element == nullptr) {
        Log::error(kTag, "pushBackElement: a null element is not added");
        return;
    }
    _elements.emplace_back(element);
    markChanged();
}

// ---- settings -----------------------------------------------------------------------------------

void RichText::setWrapMode(WrapMode wrapMode)
{
    if (wrapMode != _wrapMode) {
        _wrapMode = wrapMode;
        markChanged();
    }
}

void RichText::setVerticalSpace(float space)
{
    if (space != _verticalSpace) {
        _verticalSpace = space;
        markChanged();
    }
}

void RichText::ignoreContentAdaptWithSize(bool ignore)
{
    if (ignore == _ignoreSize) {
        return;
    }
    _ignoreSize = ignore;
    markChanged();
    if (!_ignoreSize) {
        // Turning the mode off restores the custom size at once; turning it on leaves the size
        // alone until the next formatting.
        Node::setContentSize(_customSize);
    }
}

void RichText::setContentSize(const Size& size)
{
    // Only a different size marks the layout changed, so repeating the current one causes no new
    // formatting.
    if (!(size == _customSize)) {
        _customSize = size;
        markChanged();
    }
    Node::setContentSize(size);
}

void RichText::updateContentSizeWithTextureSize(const Size& size)
{
    if (_ignoreSize) {
        _customSize = size;
        // Node's version is called directly: this class's setContentSize() would mark the layout
        // as changed again just after it was formatted.
        Node::setContentSize(size);
        return;
    }
    Node::setContentSize(_customSize);
}

// ---- protected children -------------------------------------------------------------------------

void RichText::addProtectedChild(Node* child, int localZOrder)
{
    // The parent test also keeps a node from being recorded twice, since after the first call this
    // widget is its parent.
    if (child == nullptr || child->getParent() != nullptr) {
        Log::error(kTag, "addProtectedChild: needs a node without a parent");
        return;
    }
    addChild(child, localZOrder);
    _protectedChildren.emplace_back(child);
}

void RichText::removeAllProtectedChildren()
{
    // Taken first: removing a child may run exit hooks that reach back into the widget.
    std::vector<RefPtr<Node>> children = std::move(_protectedChildren);
    _protectedChildren.clear();
    for (const RefPtr<Node>& child : children) {
        // The caller or an exit hook may have taken the node away already; the references in
        // children keep it valid for this test.
        if (child->getParent() == this) {
            removeChild(child.get(), false);
        }
    }
}

// ---- links --------------------------------------------------------------------------------------

void RichText::addLinkListener(Node* node, const std::string& url)
{
    if (node == nullptr) {
        return;
    }
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The listener dies with the node (the node's destructor removes it), so the node outlives
    // every call; the rich text is looked up at the tap, so a node that left it opens nothing.
    listener->onTouchBegan = [node](Touch* touch, Event*) { return contains(node, touch); };
    // The url is captured by value, so the caller's string need not outlive this call. The release
    // is tested as well as the start, so sliding off the node before lifting opens nothing.
    listener->onTouchEnded = [node, url](Touch* touch, Event*) {
        if (!contains(node, touch)) {
            return;
        }
        if (auto* richText = dynamic_cast<RichText*>(node->getParent())) {
            richText->openLink(url);
        }
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void RichText::openLink(const std::string&)
{
    Log::unsupported("RichText::openLink");
}

// ---- split searches -----------------------------------------------------------------------------

int RichText::findSplitPositionForWord(std::string_view text, float width, const TextWidth& widthOf, bool* allFit)
{
    // The split counts characters while at counts bytes, and each round considers a cut before the
    // character at position. For "ab cd" in a width that holds three characters, the cut before
    // the space fits and gives 2. No boundary follows, so the end is not measured and allFit stays
    // true: it means the whole text may fit, not that it does.
    int split = 0;
    bool fitted = true;
    char32_t previous = 0;
    // The first character is stepped over without a test, so a cut in front of it is never
    // considered and 0 can mean that no cut was found.
    std::size_t at = text.empty() ? 0 : Utf8::decodeAt(text, 0, &previous);
    for (int position = 1; at < text.size(); ++position) {
        char32_t c = 0;
        const std::size_t length = Utf8::decodeAt(text, at, &c);
        const bool boundary = isWordBoundary(c, previous);
        if ((boundary || isCheckpoint(position)) && !fits(widthOfPrefix(text, at, widthOf), width)) {
            fitted = false;
            break;
        }
        // A checkpoint that fits is not a place to cut; only a boundary moves the split.
        if (boundary) {
            split = position;
        }
        previous = c;
        at += length;
    }
    if (allFit != nullptr) {
        *allFit = fitted;
    }
    return split;
}

int RichText::findSplitPositionForChar(std::string_view text, float width, const TextWidth& widthOf, bool* allFit)
{
    // The same walk as the word search, but with a measurement at each character. The full text is
    // not measured: for three characters whose first two fit together, the loop ends at 2 with
    // allFit true, so the caller has to measure the whole run itself.
    int split = 0;
    bool fitted = true;
    char32_t c = 0;
    std::size_t at = text.empty() ? 0 : Utf8::decodeAt(text, 0, &c);
    for (int position = 1; at < text.size(); ++position) {
        if (!fits(widthOfPrefix(text, at, widthOf), width)) {
            fitted = false;
            break;
        }
        split = position;
        at += Utf8::decodeAt(text, at, &c);
    }
    if (allFit != nullptr) {
        *allFit = fitted;
    }
    return split;
}

std::size_t RichText::characterOffset(std::string_view text, int count)
{
    std::size_t at = 0;
    char32_t c = 0;
    // A count past the end gives the text's size, and a count of zero or less gives 0.
    for (int i = 0; i < count && at < text.size(); ++i) {
        at += Utf8::decodeAt(text, at, &c);
    }
    return at;
}

std::string RichText::textFromCharacter(const std::string& text, int first)
{
    // The offset is at most the size, which substr() accepts and answers with an empty string.
    return text.substr(characterOffset(text, first));
}

std::string RichText::textBeforeCharacter(const std::string& text, int count)
{
    return text.substr(0, characterOffset(text, count));
}

bool RichText::isDroppedAtCut(char32_t c)
{
    return FontMetrics::isWhitespace(c) || c == U'\n';
}

int RichText::findSplitPosition(std::string_view text, float width, const TextWidth& widthOf, bool* allFit) const
{
    int split = _wrapMode == WrapMode::WRAP_PER_CHAR ? findSplitPositionForChar(text, width, widthOf, allFit)
                                                     : findSplitPositionForWord(text, width, widthOf, allFit);
    // A 0 is passed on when the line already holds something, so the caller can open a new line
    // and search again there.
    if (split > 0 || !isCurrentLineEmpty() || text.empty()) {
        return split;
    }
    // Nothing fits on a line that holds nothing: the next line would be no wider, so the run is
    // cut between characters here, and at least its first character stays on this line.
    if (_wrapMode == WrapMode::WRAP_PER_WORD) {
        // allFit is not passed here, so it keeps the answer of the word search.
        split = findSplitPositionForChar(text, width, widthOf);
    }
    return std::max(split, 1);
}

// ---- lines --------------------------------------------------------------------------------------

void RichText::addNewLine()
{
    // Starts the count afresh, so anything subtracted before the line was opened no longer
    // applies.
    _leftSpaceWidth = _customSize.width;
    _lines.emplace_back();
}

void RichText::pushToContainer(Node* renderer)
{
    if (renderer == nullptr) {
        return;
    }
    if (_lines.empty()) {
        addNewLine();
    }
    _lines.back().emplace_back(renderer);
}

// ---- images and nodes ---------------------------------------------------------------------------

Sprite* RichText::makeImageRenderer(const std::string& filePath, int width, int height) const
{
    Sprite* sprite = Sprite::create(filePath);
    if (sprite == nullptr) {
        Log::error(kTag, "the picture \"" + filePath + "\" does not load; it is left out");
        return nullptr;
    }
    // A copy, because setContentSize() below changes the size it came from.
    const Size natural = sprite->getContentSize();
    Size size = natural;
    // A picture 40 points wide that is to be 20 gets a scale of 0.5. A natural width of zero is
    // passed over, as it would be a division by zero.
    if (width >= 0 && natural.width > 0.0f) {
        sprite->setScaleX(static_cast<float>(width) / natural.width);
        size.width = static_cast<float>(width);
    }
    if (height >= 0 && natural.height > 0.0f) {
        sprite->setScaleY(static_cast<float>(height) / natural.height);
        size.height = static_cast<float>(height);
    }
    // getRendererWidth() reads the content size and ignores the scale, so the scaled size has to
    // be stored for the picture to take the right room on its line.
    if (!(size == natural)) {
        sprite->setContentSize(size);
    }
    return sprite;
}

void RichText::handleImageRenderer(const std::string& filePath, const Color3B& color, std::uint8_t opacity, int width,
                                   int height)
{
    Sprite* sprite = makeImageRenderer(filePath, width, height);
    if (sprite == nullptr) {
        return;
    }
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    placeOnLine(sprite);
}

void RichText::handleCustomRenderer(Node* renderer, const Color3B& color, std::uint8_t opacity)
{
    if (renderer == nullptr || !canPlace(renderer)) {
        Log::error(kTag, "a custom node that belongs to another parent is left out");
        return;
    }
    renderer->setColor(color);
    renderer->setOpacity(opacity);
    placeOnLine(renderer);
}

bool RichText::canPlace(const Node* renderer) const
{
    // A node already under this widget is accepted, so a custom node still in place from an
    // earlier formatting can be laid out again.
    return renderer->getParent() == nullptr || renderer->getParent() == this;
}

float RichText::getRendererWidth(const Node* renderer)
{
    float width = renderer->getContentSize().width;
    const auto* label = dynamic_cast<const Label*>(renderer);
    if (label == nullptr || label->isBMFont() || label->getStringNumLines() > 1 ||
        label->getDimensions().width > 0.0f) {
        return width;
    }
    const std::u32string characters = Utf8::decode(label->getString());
    const SystemFontMetrics metrics(label->getSystemFontSize());
    // Walks back from the end over code points rather than bytes and stops at the first character
    // that is not a breaking space, so "Get  " gains two space advances.
    for (auto it = characters.rbegin(); it != characters.rend() && FontMetrics::isBreakingSpace(*it); ++it) {
        width += metrics.getAdvance(*it);
    }
    return width;
}

void RichText::placeOnLine(Node* renderer)
{
    const float width = getRendererWidth(renderer);
    // A node wider than a whole line stays on an empty one and leaves the remaining width
    // negative: 120 points on a line of 100 leave -20, so the next node placed this way opens a
    // new line.
    if (_leftSpaceWidth - width < 0.0f && !isCurrentLineEmpty()) {
        addNewLine();
    }
    _leftSpaceWidth -= width;
    pushToContainer(renderer);
}

// ---- drawing ------------------------------------------------------------------------------------

void RichText::visit(NullRenderer& renderer, const AffineTransform& parentToWorld)
{
    // Formatting comes before Node::visit(), so the children it places are drawn in this same
    // pass.
    if (_formatTextDirty) {
        formatText();
    }
    Node::visit(renderer, parentToWorld);
}

} // namespace engine
