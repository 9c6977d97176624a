#pragma once

#include "engine/base/Color.h"

#include <tinyxml2.h>

#include <string>
#include <vector>

namespace engine {
class RichElement;
} // namespace engine

class KWRichText;

// Reads the rich text's mark-up into elements of the widget. Style tags push an entry on a stack
// of styles and pop it when they close; each text, picture and line break becomes an element in
// the style in force, where every attribute comes from the topmost entry that sets it.
//
// | tag | effect |
// |---|---|
// | font | size (a number above 0), color ("#rrggbb"; anything else gives white), face |
// | b, i, u, del | bold, italic, underline, strikethrough |
// | small, big | the size in force times 0.8, times 1.25 |
// | a | blue, underlined, a link to href |
// | left, center, right | the alignment of the lines the text ends |
// | img | a picture of src, a resource name (nothing without one), width and height whole numbers |
// | br | a line break |
//
// Other tags are skipped, their texts read in the style around them. Attribute values that cannot
// be read are left out with a log line. A picture's src is found through the search paths only: an
// absolute path or one with a ".." part is refused with a log line.
class MyXMLVisitor : public tinyxml2::XMLVisitor {
public:
    // One entry of the style stack, as pushed: nothing set but the left alignment.
    struct Attributes {
        std::string face;
        std::string url;
        // -1: not set.
        float fontSize = -1.0f;
        engine::Color3B color = engine::Color3B::WHITE;
        bool hasColor = false;
        bool bold = false;
        bool italics = false;
        bool line = false;
        bool deleteLine = false;
        bool alignLeft = true;
        bool alignCenter = false;
        bool alignRight = false;
    };

    static constexpr const char* kDefaultFace = "fonts/Marker Felt.ttf";
    static constexpr float kDefaultFontSize = 12.0f;
    static constexpr std::size_t kInitialEntries = 20;

    // The elements go to the widget, which must outlive the walk.
    explicit MyXMLVisitor(KWRichText* richText);

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute) override;
    bool VisitExit(const tinyxml2::XMLElement& element) override;
    bool Visit(const tinyxml2::XMLText& text) override;

    // The style in force.
    engine::Color3B getColor() const;
    std::string getFace() const;
    float getFontSize() const;
    std::string getURL() const;
    // Whether an entry of the stack sets the flag.
    bool isSet(bool Attributes::*flag) const;
    // The run flags of KWRichElementText for the style in force.
    unsigned getFlags() const;

    std::size_t getStackDepth() const { return _fontElements.size(); }

private:
    void pushBackFontElement(const Attributes& attributes);
    void popBackFontElement();
    void pushBackElement(engine::RichElement* element);
    // The entry a font tag pushes.
    static Attributes fontAttributes(const tinyxml2::XMLElement& element);
    void appendImage(const tinyxml2::XMLElement& element);
    // The topmost entry for which the test holds, or null.
    template <typename Test> const Attributes* topmost(Test test) const;

    KWRichText* _richText = nullptr;
    std::vector<Attributes> _fontElements;
};
