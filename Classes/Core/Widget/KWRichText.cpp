/*
 * Turns marked-up text into placed nodes in two stages. initWithXML parses the mark-up and lets a
 * visitor append elements to the widget; formatText later turns those elements into lines of
 * nodes, one node per element or wrapped at the custom width. formarRenderers then gives the nodes
 * their positions, makes them protected children and sets the content size. The lines are only
 * working storage between these steps: they are emptied before a layout and again after it, while
 * the elements stay for the next one.
 */
#include "Core/Widget/KWRichText.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Widget/KWRichElementText.h"
#include "Core/Widget/MyXMLVisitor.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RichElementCustomNode.h"
#include "engine/ui/RichElementImage.h"
#include "engine/ui/RichElementText.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kTag = "KWRichText";

// Used only by the layout without wrapping; the wrapping one hands colour and opacity to its
// handlers instead.
void paint(engine::Node* node, const engine::RichElement& element)
{
    node->setColor(element.getColor());
    node->setOpacity(element.getOpacity());
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The cast matters because std::tolower is undefined for negative values, which a plain
        // char can hold for bytes of non-ASCII text.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The alignment of the last label of the line; left when it has none.
engine::TextHAlignment lineAlignment(const std::vector<engine::RefPtr<engine::Node>>& line)
{
    // Walks back from the end and passes over nodes that are not labels, so a right-aligned run
    // followed by a picture still sends its line to the right.
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        if (auto* label = dynamic_cast<engine::Label*>(it->get())) {
            return label->getHorizontalAlignment();
        }
    }
    return engine::TextHAlignment::LEFT;
}

} // namespace

KWRichText* KWRichText::createWithXML(const std::string& markup)
{
    return engine::finishCreate(new (std::nothrow) KWRichText(), [&](KWRichText* widget) {
        if (!widget->init()) {
            return false;
        }
        // Mark-up that does not parse leaves the widget empty; the fault is logged.
        widget->initWithXML(markup);
        return true;
    });
}

bool KWRichText::initWithXML(const std::string& markup)
{
    if (!RichText::init()) {
        return false;
    }
    // The wrapper gives the parser a single root, so plain text or several sibling tags, such as
    // "a<br/>b", form a valid document. It also supplies the face, size and colour for text that
    // no inner tag styles.
    const std::string wrapped = "<font face=\"Verdana\" size=\"12\" color=\"#ffffff\">" + markup + "</font>";
    // Whitespace is preserved so that repeated spaces inside a run are not folded into one.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // The whole text is parsed before the visitor touches the widget, so a fault near the end
    // cannot leave half of the elements appended.
    if (document.Parse(wrapped.data(), wrapped.size()) != tinyxml2::XML_SUCCESS) {
        engine::Log::error(kTag, std::string("the mark-up does not parse: ") + document.ErrorStr());
        return false;
    }
    MyXMLVisitor visitor(this);
    document.Accept(&visitor);
    return true;
}

// ---- formatting ---------------------------------------------------------------------------------

void KWRichText::formatText()
{
    if (!isFormatTextDirty()) {
        return;
    }
    // The nodes of the previous layout are detached first; custom nodes are reused from layout to
    // layout and must be free of their old place before they are added again.
    removeAllProtectedChildren();
    releaseLines();
    // Opens the first line, so that the first element pushed has a line to go to.
    addNewLine();
    if (isIgnoreContentAdaptWithSize()) {
        formatWithoutWrapping();
    } else {
        formatWrapping();
    }
    formarRenderers();
    // Cleared last, so that nothing done while placing can leave the layout marked for another
    // round.
    setFormatTextDirty(false);
}

void KWRichText::formatWithoutWrapping()
{
    for (const engine::RefPtr<engine::RichElement>& element : getElements()) {
        engine::Node* renderer = nullptr;
        switch (element->getType()) {
        case engine::RichElement::Type::TEXT: {
            const auto& text = static_cast<const engine::RichElementText&>(*element);
            renderer =
                makeLabel(text.getText(), text.getFontName(), text.getFontSize(), text.getFlags(), text.getUrl());
            break;
        }
        case engine::RichElement::Type::IMAGE: {
            const auto& image = static_cast<const engine::RichElementImage&>(*element);
            renderer = makeImageRenderer(image.getFilePath(), image.getWidth(), image.getHeight());
            break;
        }
        case engine::RichElement::Type::CUSTOM: {
            // The node is the caller's own and not made here, so it may already sit elsewhere in
            // the scene and has to pass canPlace first.
            renderer = static_cast<const engine::RichElementCustomNode&>(*element).getCustomNode();
            if (!canPlace(renderer)) {
                engine::Log::error(kTag, "a custom node that belongs to another parent is left out");
                renderer = nullptr;
            }
            break;
        }
        case engine::RichElement::Type::NEWLINE:
            addNewLine();
            break;
        }
        // Null here means a line break or an element whose node could not be made or placed; only
        // that element is skipped and the rest are still laid out.
        if (renderer != nullptr) {
            paint(renderer, *element);
            pushToContainer(renderer);
        }
    }
}

void KWRichText::formatWrapping()
{
    for (const engine::RefPtr<engine::RichElement>& element : getElements()) {
        switch (element->getType()) {
        case engine::RichElement::Type::TEXT: {
            const auto& text = static_cast<const engine::RichElementText&>(*element);
            handleTextRenderer(text.getText(), text.getFontName(), text.getFontSize(), text.getColor(),
                               text.getOpacity(), text.getFlags(), text.getUrl());
            break;
        }
        case engine::RichElement::Type::IMAGE: {
            const auto& image = static_cast<const engine::RichElementImage&>(*element);
            handleImageRenderer(image.getFilePath(), image.getColor(), image.getOpacity(), image.getWidth(),
                                image.getHeight());
            break;
        }
        case engine::RichElement::Type::CUSTOM: {
            const auto& custom = static_cast<const engine::RichElementCustomNode&>(*element);
            handleCustomRenderer(custom.getCustomNode(), custom.getColor(), custom.getOpacity());
            break;
        }
        case engine::RichElement::Type::NEWLINE:
            addNewLine();
            break;
        }
    }
}

// Each round places as much of the run as the current line holds, then opens a new line for the
// rest. With "aaa bbb ccc" and a split of 7, "aaa bbb" is placed, the space at the cut is dropped
// and "ccc" starts the next round.
void KWRichText::handleTextRenderer(const std::string& text, const std::string& fontName, float fontSize,
                                    const engine::Color3B& color, std::uint8_t opacity, unsigned flags,
                                    const std::string& url)
{
    auto place = [&](const std::string& piece) {
        engine::Label* label = makeLabel(piece, fontName, fontSize, flags, url);
        if (label != nullptr) {
            label->setColor(color);
            label->setOpacity(opacity);
            pushToContainer(label);
        }
    };
    // One label measures every piece of the run, only the pieces within the current line are
    // measured, and the rest of the run is a view, never copied: a run is laid out in time in
    // proportion to its length. A loop rather than the call for the rest, so a long run cannot
    // deepen the stack; every round takes at least one character (see findSplitPosition) or moves
    // to a line that holds nothing, so it ends.
    engine::Label* measure = makeLabel(std::string(), fontName, fontSize, flags & ~KWRichElementText::URL_FLAG, url);
    // makeLabel has already logged the failure, and without a measuring label no cut can be found.
    // The measuring label is made without the URL flag because it is never shown and needs no link
    // listener.
    if (measure == nullptr) {
        return;
    }
    const auto widthOf = [measure](const std::string& piece) {
        measure->setString(piece);
        return measure->getContentSize().width;
    };
    std::string_view rest(text);
    while (!rest.empty()) {
        // Read again in each round, because opening a line changes the space that is left.
        const float available = getLeftSpaceWidth();
        bool allFit = false;
        const int split = findSplitPosition(rest, available, widthOf, &allFit);
        if (allFit) {
            // Every piece fit, so the run's end is within reach: the whole of it may fit too.
            measure->setString(std::string(rest));
            const float width = getRendererWidth(measure);
            // The decision uses getRendererWidth, the same measure that later advances x in
            // placeWrappedLines. An exact fit counts: 80 wide in a space of 80 stays and leaves 0,
            // while 81 goes on to the cut below.
            if (available - width >= 0.0f) {
                setLeftSpaceWidth(available - width);
                place(std::string(rest));
                return;
            }
        }
        // The split counts characters but the view is cut in bytes, so it is converted first. Two
        // characters of three UTF-8 bytes each give a split of 2 and a cut of 6; cutting at 2
        // would break the first character.
        const std::size_t cut = characterOffset(rest, split);
        // A split of 0 means nothing fits beside what the line already holds; no label is made,
        // and the whole rest is tried again on the new line.
        if (split > 0) {
            place(std::string(rest.substr(0, cut)));
        }
        addNewLine();
        rest.remove_prefix(cut);
        if (!rest.empty()) {
            char32_t first = 0;
            const std::size_t length = engine::Utf8::decodeAt(rest, 0, &first);
            // At most one character is dropped per cut, so of two spaces the second begins the new
            // line. The decoded length is removed, since a white-space character may take several
            // bytes.
            if (isDroppedAtCut(first)) {
                rest.remove_prefix(length);
            }
        }
    }
}

engine::Label* KWRichText::makeLabel(const std::string& text, const std::string& fontName, float fontSize,
                                     unsigned flags, const std::string& url)
{
    engine::Label* label = engine::FileUtils::getInstance()->isFileExist(fontName)
                               ? engine::Label::createWithTTF(text, fontName, fontSize)
                               : engine::Label::createWithSystemFont(text, fontName, fontSize);
    if (label == nullptr) {
        engine::Log::error(kTag, "a run's label cannot be made; the run is left out");
        return nullptr;
    }
    if (flags & KWRichElementText::ITALICS_FLAG) {
        label->enableItalics();
    }
    if (flags & KWRichElementText::BOLD_FLAG) {
        label->enableBold();
    }
    if (flags & KWRichElementText::UNDERLINE_FLAG) {
        label->enableUnderline();
    }
    if (flags & KWRichElementText::STRIKETHROUGH_FLAG) {
        label->enableStrikethrough();
    }
    if (flags & KWRichElementText::URL_FLAG) {
        addLinkListener(label, url);
    }
    // Set in this order, so the last flagged alignment wins.
    if (flags & KWRichElementText::ALIGN_LEFT_FLAG) {
        label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    }
    if (flags & KWRichElementText::ALIGN_CENTER_FLAG) {
        label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    }
    if (flags & KWRichElementText::ALIGN_RIGHT_FLAG) {
        label->setHorizontalAlignment(engine::TextHAlignment::RIGHT);
    }
    // Without an alignment bit the label keeps the alignment it was created with, and
    // lineAlignment reads that one.
    return label;
}

// ---- placing ------------------------------------------------------------------------------------

void KWRichText::formarRenderers()
{
    const engine::Size size = isIgnoreContentAdaptWithSize() ? placeLinesWithoutWrapping() : placeWrappedLines();
    for (const auto& line : getLines()) {
        for (const engine::RefPtr<engine::Node>& node : line) {
            addProtectedChild(node.get(), kRendererZOrder);
        }
    }
    // The lines hold references to the nodes, so they are released only after the widget has taken
    // the nodes as children.
    releaseLines();
    updateContentSizeWithTextureSize(size);
}

// Lines with widths 30 + 20 and 40 and tallest nodes 10 and 12 stand at y 0 and -10 and return a
// size of 90 by 22. A line without nodes adds no height.
engine::Size KWRichText::placeLinesWithoutWrapping()
{
    float y = 0.0f;
    float widths = 0.0f;
    for (const auto& line : getLines()) {
        float x = 0.0f;
        float tallest = 0.0f;
        for (const engine::RefPtr<engine::Node>& node : line) {
            const float width = getRendererWidth(node.get());
            node->setAnchorPoint(engine::Vec2::ZERO);
            node->setPosition(x, y);
            x += width;
            widths += width;
            tallest = std::max(tallest, node->getContentSize().height);
        }
        y -= tallest;
    }
    return engine::Size(widths, -y);
}

// With a custom height of 100, a vertical space of 2 and tallest nodes of 20 and 24, the lines
// stand at y 78 and 52. The custom size is returned whatever height the lines take.
engine::Size KWRichText::placeWrappedLines()
{
    const engine::Size& custom = getCustomSize();
    float y = custom.height;
    for (const auto& line : getLines()) {
        // The height is needed before any node is placed, because nodes are positioned by their
        // lower edge.
        float tallest = 0.0f;
        for (const engine::RefPtr<engine::Node>& node : line) {
            tallest = std::max(tallest, node->getContentSize().height);
        }
        y -= tallest + getVerticalSpace();
        float x = 0.0f;
        for (const engine::RefPtr<engine::Node>& node : line) {
            node->setAnchorPoint(engine::Vec2::ZERO);
            node->setPosition(x, y);
            x += getRendererWidth(node.get());
        }
        // At this point x is the full width of the line, so the shift can only be found after the
        // first placing. A line of 120 in a width of 200 moves by 40 when centred and by 80 when
        // right-aligned.
        float shift = 0.0f;
        switch (lineAlignment(line)) {
        case engine::TextHAlignment::CENTER:
            shift = (custom.width - x) * 0.5f;
            break;
        case engine::TextHAlignment::RIGHT:
            shift = custom.width - x;
            break;
        case engine::TextHAlignment::LEFT:
            break;
        }
        for (const engine::RefPtr<engine::Node>& node : line) {
            node->setPositionX(node->getPositionX() + shift);
        }
    }
    return custom;
}

float KWRichText::getRenderHeight() const
{
    const std::vector<engine::RefPtr<engine::Node>>& placed = getProtectedChildren();
    // Relies on formarRenderers adding nodes in line order, so the last child belongs to the last
    // line that has nodes. Without wrapping, a last node at y -10 gives 10; that line's own height
    // is not included.
    return placed.empty() ? 0.0f : 0.0f - placed.back()->getPositionY();
}

// ---- links --------------------------------------------------------------------------------------

void KWRichText::openLink(const std::string& url)
{
    // The scheme is checked before anything reaches the platform, so an address such as "tel:1" is
    // logged and goes no further.
    if (!startsWithIgnoringCase(url, "http://") && !startsWithIgnoringCase(url, "https://")) {
        engine::Log::warning(kTag, "a link that is not an http or https address is not opened");
        return;
    }
    quorel::plugin::PlatformSupport::browser(url);
}
