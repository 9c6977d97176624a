/*
 * Builds text labels from their layout description. loadProperties first settles which kind of
 * font the label uses, then sets text, alignment and dimensions, and hands the node on to the base
 * loader. A font size of 0 or less and a negative dimension stop the loading, while other
 * malformed values are reported by their getter and skipped.
 */
#include "engine/layout/LabelLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Compares the last four characters from the back, lowering only the font's side, so "Title.FNT"
// matches.
bool isBitmapFontFile(const std::string& font)
{
    static const std::string kSuffix = ".fnt";
    // The comparison reads as many characters as the suffix has, so a shorter name must be turned
    // away first.
    if (font.size() < kSuffix.size()) {
        return false;
    }
    // The cast matters for non-ASCII bytes: std::tolower is undefined for negative values other
    // than EOF.
    return std::equal(kSuffix.rbegin(), kSuffix.rend(), font.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

LabelLoader* LabelLoader::create()
{
    auto* loader = new LabelLoader();
    loader->autorelease();
    return loader;
}

Node* LabelLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return Label::create();
}

bool LabelLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    auto* label = dynamic_cast<Label*>(node);
    if (label == nullptr) {
        return properties.failWith("the loader of a label made a node that is not a Label");
    }
    std::optional<std::string> font = properties.getString("font");
    std::optional<float> fontSize = properties.getFloat("fontSize");
    if (fontSize && *fontSize <= 0.0f) {
        return properties.fail("fontSize", "above 0");
    }
    // A font the label refuses (a bitmap font that does not load, say) leaves it in its own font,
    // with the label's log line, as a missing picture leaves a sprite without it.
    if (font && isBitmapFontFile(*font)) {
        label->setBMFontFilePath(*font, Vec2::ZERO, fontSize.value_or(0.0f));
    } else if (font && Label::isFontFile(*font)) {
        label->setTTFConfig(TTFConfig(*font, fontSize.value_or(label->getSystemFontSize())));
    } else {
        // Also reached when no font is given, so "fontSize" alone resizes the label in its current
        // system font.
        if (font) {
            label->setSystemFontName(*font);
        }
        if (fontSize) {
            label->setSystemFontSize(*fontSize);
        }
    }
    if (std::optional<std::string> text = properties.getString("text")) {
        label->setString(*text);
    }
    std::optional<TextHAlignment> horizontal = properties.getHAlignment("horizontalAlignment");
    std::optional<TextVAlignment> vertical = properties.getVAlignment("verticalAlignment");
    if (horizontal) {
        label->setHorizontalAlignment(*horizontal);
    }
    if (vertical) {
        label->setVerticalAlignment(*vertical);
    }
    if (std::optional<Vec2> dimensions = properties.getVec2("dimensions")) {
        // Zero passes: [200, 0] fixes the width at 200 and leaves the height to the text.
        if (dimensions->x < 0.0f || dimensions->y < 0.0f) {
            return properties.fail("dimensions", "[width, height] not below 0");
        }
        label->setDimensions(dimensions->x, dimensions->y);
    }
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
