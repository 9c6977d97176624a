/*
 * Turns parsed mark-up into the elements of a rich text while tinyxml2 walks the document. An
 * opening style tag pushes an entry holding what that tag sets, and its closing tag pops it. Text,
 * pictures and line breaks become elements in document order, taking each property from the
 * nearest entry that sets it. Colour, face, size and link are therefore inherited separately, and
 * a run must be made while the entries of its enclosing tags are still on the stack.
 */
#include "Core/Widget/MyXMLVisitor.h"

#include "Core/Widget/KWRichElementImage.h"
#include "Core/Widget/KWRichElementNewLine.h"
#include "Core/Widget/KWRichElementText.h"
#include "Core/Widget/KWRichText.h"
#include "engine/platform/Log.h"
#include "engine/ui/RichElement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kTag = "MyXMLVisitor";

// The tags that push one flag, and the run flag each flag gives.
struct FlagTag {
    const char* name;
    // A pointer to member lets VisitEnter() set the flag and getFlags() test it from the same
    // table row.
    bool MyXMLVisitor::Attributes::*flag;
    unsigned runFlag;
};
// A tag added here must also be in kPushingTags, or its entry would stay on the stack and style
// the text after it.
constexpr FlagTag kFlagTags[] = {
    {"i", &MyXMLVisitor::Attributes::italics, KWRichElementText::ITALICS_FLAG},
    {"b", &MyXMLVisitor::Attributes::bold, KWRichElementText::BOLD_FLAG},
    {"u", &MyXMLVisitor::Attributes::line, KWRichElementText::UNDERLINE_FLAG},
    {"del", &MyXMLVisitor::Attributes::deleteLine, KWRichElementText::STRIKETHROUGH_FLAG},
    {"left", &MyXMLVisitor::Attributes::alignLeft, KWRichElementText::ALIGN_LEFT_FLAG},
    {"center", &MyXMLVisitor::Attributes::alignCenter, KWRichElementText::ALIGN_CENTER_FLAG},
    {"right", &MyXMLVisitor::Attributes::alignRight, KWRichElementText::ALIGN_RIGHT_FLAG},
};

// Every tag that pushes an entry, so pops its entry when it closes.
constexpr const char* kPushingTags[] = {"font", "i", "b", "del", "u", "small", "big", "a", "left", "center", "right"};

// The two factors cancel out: 0.8 x 1.25 = 1, so "small" inside "big" gives the surrounding size.
constexpr float kSmallFactor = 0.8f;
constexpr float kBigFactor = 1.25f;
const engine::Color3B kLinkColor(0, 0, 255);

bool isTag(const tinyxml2::XMLElement& element, const char* name)
{
    // The comparison is case-sensitive, so "B" does not count as "b".
    return std::strcmp(element.Name(), name) == 0;
}

// "#rrggbb"; anything else is white, with a log line.
engine::Color3B parseColor(std::string_view text)
{
    unsigned value = 0;
    // All six digits are checked first because from_chars stops at the first bad character and
    // still reports success: "12zz56" would be read as 0x12.
    const bool hex = text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                     });
    if (hex && std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ec == std::errc()) {
        // The casts keep the low byte of each shift. "#ff8000" gives 0xff, then 0xff80 cut to
        // 0x80, then 0x00: red 255, green 128, blue 0.
        return engine::Color3B(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                               static_cast<std::uint8_t>(value));
    }
    engine::Log::warning(kTag, "the colour \"" + std::string(text) + "\" is not #rrggbb; white is used");
    return engine::Color3B::WHITE;
}

// Mark-up comes from the server, so a picture is only ever looked up among the resources, through
// the search paths: an absolute path or one that climbs out with ".." could name any file (a
// device that never ends, say) and is refused.
bool isResourceName(std::string_view path)
{
    if (!path.empty() && path.front() == '/') {
        return false;
    }
    std::size_t start = 0;
    // Each part between slashes is compared whole: "a/../b" is refused, while "a..b/c" passes
    // because its dots are only part of a name.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

// The rich text may be null: the walk still runs, and pushBackElement() drops what it is given.
MyXMLVisitor::MyXMLVisitor(KWRichText* richText) : _richText(richText), _fontElements(kInitialEntries)
{
}

// ---- the style in force -------------------------------------------------------------------------

template <typename Test> const MyXMLVisitor::Attributes* MyXMLVisitor::topmost(Test test) const
{
    // The search runs from the newest entry to the oldest, so the innermost tag wins. The pointer
    // returned leads into the stack and must not be kept across a push or pop.
    for (auto it = _fontElements.rbegin(); it != _fontElements.rend(); ++it) {
        if (test(*it)) {
            return &*it;
        }
    }
    return nullptr;
}

engine::Color3B MyXMLVisitor::getColor() const
{
    const Attributes* entry = topmost([](const Attributes& a) { return a.hasColor; });
    return entry ? entry->color : engine::Color3B::WHITE;
}

std::string MyXMLVisitor::getFace() const
{
    const Attributes* entry = topmost([](const Attributes& a) { return !a.face.empty(); });
    return entry ? entry->face : kDefaultFace;
}

float MyXMLVisitor::getFontSize() const
{
    // A font size of -1 marks an entry that sets none, such as one pushed by "b", and the search
    // passes over it.
    const Attributes* entry = topmost([](const Attributes& a) { return a.fontSize != -1.0f; });
    return entry ? entry->fontSize : kDefaultFontSize;
}

std::string MyXMLVisitor::getURL() const
{
    // An "a" without an href leaves its url empty, so text inside it still takes the link of an
    // enclosing "a".
    const Attributes* entry = topmost([](const Attributes& a) { return !a.url.empty(); });
    return entry ? entry->url : std::string();
}

bool MyXMLVisitor::isSet(bool Attributes::*flag) const
{
    // Entries can only switch a flag on, so an inner tag cannot cancel a flag set by an outer one.
    return topmost([flag](const Attributes& a) { return a.*flag; }) != nullptr;
}

unsigned MyXMLVisitor::getFlags() const
{
    // The link flag comes from the address in force rather than from a bool, so it has no row in
    // the table.
    unsigned flags = getURL().empty() ? 0 : KWRichElementText::URL_FLAG;
    for (const FlagTag& tag : kFlagTags) {
        if (isSet(tag.flag)) {
            flags |= tag.runFlag;
        }
    }
    return flags;
}

// ---- the walk -----------------------------------------------------------------------------------

bool MyXMLVisitor::VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute*)
{
    for (const FlagTag& tag : kFlagTags) {
        if (isTag(element, tag.name)) {
            Attributes attributes;
            attributes.*tag.flag = true;
            pushBackFontElement(attributes);
            return true;
        }
    }
    if (isTag(element, "font")) {
        pushBackFontElement(fontAttributes(element));
    } else if (isTag(element, "small") || isTag(element, "big")) {
        Attributes attributes;
        // The size is read before the push, so it is relative to the enclosing text and nesting
        // multiplies: inside size 20, "small" gives 16 and a second "small" 12.8.
        attributes.fontSize = getFontSize() * (isTag(element, "small") ? kSmallFactor : kBigFactor);
        pushBackFontElement(attributes);
    } else if (isTag(element, "a")) {
        Attributes attributes;
        // The link's own entry hides any outer colour, but a "font" with a colour inside the link
        // is nearer to the text and wins.
        attributes.hasColor = true;
        attributes.color = kLinkColor;
        attributes.line = true;
        if (const char* href = element.Attribute("href")) {
            attributes.url = href;
        }
        pushBackFontElement(attributes);
    } else if (isTag(element, "img")) {
        appendImage(element);
    } else if (isTag(element, "br")) {
        pushBackElement(KWRichElementNewLine::create(0, getColor(), 255));
    }
    // Returning true makes tinyxml2 go on into the children, so text inside an unknown tag is
    // kept, in the surrounding style.
    return true;
}

bool MyXMLVisitor::VisitExit(const tinyxml2::XMLElement& element)
{
    // Only tags that pushed may pop. Popping for "br", "img" or an unknown tag would remove the
    // style of an enclosing tag.
    for (const char* name : kPushingTags) {
        if (isTag(element, name)) {
            popBackFontElement();
            break;
        }
    }
    return true;
}

bool MyXMLVisitor::Visit(const tinyxml2::XMLText& text)
{
    const char* value = text.Value();
    // The style is resolved into plain values here, so later pops do not affect this run.
    pushBackElement(KWRichElementText::create(0, getColor(), 255, value ? value : "", getFace(), getFontSize(),
                                              getFlags(), getURL()));
    return true;
}

MyXMLVisitor::Attributes MyXMLVisitor::fontAttributes(const tinyxml2::XMLElement& element)
{
    Attributes attributes;
    if (const char* size = element.Attribute("size")) {
        float value = 0.0f;
        // The float parser can accept "inf" and "nan", hence the finite check. A refused size
        // leaves the entry without one, and the enclosing size stays in force.
        if (element.QueryFloatAttribute("size", &value) == tinyxml2::XML_SUCCESS && std::isfinite(value) &&
            value > 0.0f) {
            attributes.fontSize = value;
        } else {
            engine::Log::warning(kTag, std::string("the font size \"") + size + "\" is not a number above 0; ignored");
        }
    }
    if (const char* color = element.Attribute("color")) {
        // Set even when the value cannot be parsed, so a bad colour shows as white instead of
        // inheriting the enclosing one.
        attributes.hasColor = true;
        attributes.color = parseColor(color);
    }
    if (const char* face = element.Attribute("face")) {
        attributes.face = face;
    }
    return attributes;
}

void MyXMLVisitor::appendImage(const tinyxml2::XMLElement& element)
{
    const char* src = element.Attribute("src");
    if (src == nullptr) {
        return;
    }
    // Checked before the element is created, so a refused path never reaches the picture loading.
    if (!isResourceName(src)) {
        engine::Log::warning(kTag, std::string("the picture \"") + src +
                                       "\" is not a resource name (absolute, or climbing with \"..\"); left out");
        return;
    }
    KWRichElementImage* image = KWRichElementImage::create(0, getColor(), 255, src);
    // A size that is not a whole number keeps the picture's own size on that axis.
    const std::pair<const char*, void (engine::RichElementImage::*)(int)> sizes[] = {
        {"width", &engine::RichElementImage::setWidth},
        {"height", &engine::RichElementImage::setHeight},
    };
    for (const auto& [name, set] : sizes) {
        // A missing attribute is normal and passes silently; only one that is present but
        // unreadable is logged.
        if (element.Attribute(name) == nullptr) {
            continue;
        }
        int value = 0;
        if (element.QueryIntAttribute(name, &value) == tinyxml2::XML_SUCCESS) {
            (image->*set)(value);
        } else {
            engine::Log::warning(kTag, std::string("the picture's ") + name + " \"" + element.Attribute(name) +
                                           "\" is not a whole number; ignored");
        }
    }
    pushBackElement(image);
}

// ---- the stack ----------------------------------------------------------------------------------

void MyXMLVisitor::pushBackFontElement(const Attributes& attributes)
{
    _fontElements.push_back(attributes);
}

void MyXMLVisitor::popBackFontElement()
{
    // Pushes and pops pair up tag by tag, so the stack never runs dry; kept safe all the same.
    if (!_fontElements.empty()) {
        _fontElements.pop_back();
    }
}

void MyXMLVisitor::pushBackElement(engine::RichElement* element)
{
    if (_richText != nullptr) {
        _richText->pushBackElement(element);
    }
}
