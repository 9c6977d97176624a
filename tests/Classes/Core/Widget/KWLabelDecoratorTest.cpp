/*
 * Checks that coloured pieces of text are laid out as children of a base label, each starting
 * where the one before it ends, and that font settings can be read from a label and applied to
 * one. One table of cases and one checker serve both the plain engine label and the sharp-shadow
 * label, so the two kinds must give the same layout. Expected x positions rest on the fixed letter
 * widths given at addBase, and a different font or size would change them.
 */
#include "Core/Widget/KWLabelDecorator.h"

#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "Core/Widget/LabelUtils.h"
#include "LabelWidgetFixture.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color3B;
using engine::Label;
using engine::Vec2;
using Piece = KWLabelDecorator::LabelElement;

namespace {

class KWLabelDecoratorTest : public LabelWidgetFixture {
protected:
    // A base in a running scene: Helvetica 20 (capitals 12.5 wide, small letters 10), centred
    // text, anchor (0, 0.5).
    Label* addBase(const std::string& text = "base")
    {
        Label* base = Label::createWithSystemFont(text, "Helvetica-Bold", 20.0f);
        base->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        // A colour and alpha unlikely to be defaults, so a piece that failed to take over the
        // base's text colour would be noticed.
        base->setTextColor(engine::Color4B(200, 100, 50, 220));
        base->setAnchorPoint(Vec2(0.0f, 0.5f));
        scene->addChild(base);
        return base;
    }

    // Keeps the order of the base's children, which the checker matches by index with the
    // requested pieces. Children of other types are skipped, but a class derived from T is
    // collected as well. The base still owns the nodes.
    template <typename T> static std::vector<T*> piecesOf(Label* base)
    {
        std::vector<T*> pieces;
        for (engine::Node* child : base->getChildren()) {
            if (auto* piece = dynamic_cast<T*>(child)) {
                pieces.push_back(piece);
            }
        }
        return pieces;
    }
};

// x holds the expected left edge of each piece and needs one entry per piece, as the checker
// indexes both lists together.
struct DecorateCase {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<float> x;
};

class KWLabelDecoratorPlaceTest : public KWLabelDecoratorTest, public ::testing::WithParamInterface<DecorateCase> {};

// Each piece kind reads the same line: pieces side by side in the base's font, their own colour.
template <typename T> void checkDecorated(Label* base, const DecorateCase& c, const std::vector<T*>& pieces)
{
    // Guards the indexing below. A fatal assertion leaves only this helper, so the calling test
    // carries on after it.
    ASSERT_EQ(pieces.size(), c.x.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        T* piece = pieces[i];
        EXPECT_EQ(piece->getString(), c.pieces[i].text) << i;
        // The piece's own colour is its node colour; its text colour, checked further down, is
        // copied from the base. The two are separate values.
        EXPECT_EQ(piece->getColor(), c.pieces[i].color) << i;
        EXPECT_FLOAT_EQ(piece->getPosition().x, c.x[i]) << i;
        EXPECT_FLOAT_EQ(piece->getPosition().y, 0.0f) << i;
        EXPECT_EQ(piece->getAnchorPoint(), base->getAnchorPoint()) << i;
        EXPECT_EQ(piece->getSystemFontName(), "Helvetica-Bold") << i;
        EXPECT_FLOAT_EQ(piece->getSystemFontSize(), 20.0f) << i;
        EXPECT_EQ(piece->getHorizontalAlignment(), engine::TextHAlignment::CENTER) << i;
        EXPECT_EQ(piece->getVerticalAlignment(), engine::TextVAlignment::CENTER) << i;
        EXPECT_EQ(piece->getTextColor(), engine::Color4B(200, 100, 50, 220)) << i;
    }
    // Decorating adds children and leaves the base's own text as it was.
    EXPECT_EQ(base->getString(), "base");
}

TEST_P(KWLabelDecoratorPlaceTest, EnginePiecesSitSideBySide)
{
    const DecorateCase& c = GetParam();
    Label* base = addBase();
    // Called through an instance here and through the class in the next test; decorate is static,
    // so both forms reach the same function.
    KWLabelDecorator::create()->decorate<Label>(base, c.pieces);
    checkDecorated(base, c, piecesOf<Label>(base));
}

TEST_P(KWLabelDecoratorPlaceTest, SharpShadowPiecesSitSideBySideWithTheirShadows)
{
    const DecorateCase& c = GetParam();
    Label* base = addBase();
    KWLabelDecorator::decorate<CCBLabelTTFSharpShadow>(base, c.pieces);
    std::vector<CCBLabelTTFSharpShadow*> pieces = piecesOf<CCBLabelTTFSharpShadow>(base);
    checkDecorated(base, c, pieces);
    for (CCBLabelTTFSharpShadow* piece : pieces) {
        // Stops before the next line would dereference a missing shadow.
        ASSERT_NE(piece->getShadowLabel(), nullptr);
        EXPECT_EQ(piece->getShadowLabel()->getString(), piece->getString());
    }
}

// Each x is the sum of the widths before it: "AB" takes 2 * 12.5 = 25 and "cd" takes 2 * 10 = 20,
// so a third piece starts at 45. An empty piece is still created, but adds 0, so its successor
// starts at the same x.
INSTANTIATE_TEST_SUITE_P(
    Pieces, KWLabelDecoratorPlaceTest,
    ::testing::Values(DecorateCase{"OnePiece", {{"AB", Color3B::WHITE}}, {0.0f}},
                      DecorateCase{"WhiteThenRed", {{"AB", Color3B::WHITE}, {"cd", Color3B::RED}}, {0.0f, 25.0f}},
                      DecorateCase{"ThreePieces",
                                   {{"AB", Color3B::WHITE}, {"cd", Color3B::RED}, {"E", Color3B::BLUE}},
                                   {0.0f, 25.0f, 45.0f}},
                      DecorateCase{"AnEmptyPieceTakesNoWidth",
                                   {{"", Color3B::GREEN}, {"A", Color3B::WHITE}, {"b", Color3B::RED}},
                                   {0.0f, 0.0f, 12.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KWLabelDecoratorTest, NothingWithoutABaseOrPieces)
{
    Label* base = addBase();
    // An empty list and a null base are both accepted without effect; the child count covers the
    // two calls together.
    KWLabelDecorator::decorate<Label>(base, {});
    KWLabelDecorator::decorate<Label>(nullptr, {{"A", Color3B::WHITE}});
    EXPECT_EQ(base->getChildrenCount(), 0u);
}

TEST_F(KWLabelDecoratorTest, ExtractedDefinitionsCarryNoEffects)
{
    Label* label = addBase();
    label->setDimensions(120.0f, 30.0f);
    // Both effects are switched on so that their absence from the definition below means they were
    // left out, not that there was nothing to read.
    label->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Size(2.0f, -2.0f), 1);
    label->enableOutline(engine::Color4B::RED, 3);

    engine::FontDefinition definition = LabelUtils::extractFontDefinitionByPublicParamOnly(label);
    EXPECT_EQ(definition.fontName, "Helvetica-Bold");
    EXPECT_EQ(definition.fontSize, 20);
    EXPECT_EQ(definition.alignment, engine::TextHAlignment::CENTER);
    EXPECT_EQ(definition.vertAlignment, engine::TextVAlignment::CENTER);
    EXPECT_EQ(definition.dimensions, engine::Size(120.0f, 30.0f));
    // The label's four-part text colour is split into a three-part fill colour and a separate
    // alpha.
    EXPECT_EQ(definition.fontFillColor, Color3B(200, 100, 50));
    EXPECT_EQ(definition.fontAlpha, 220);
    EXPECT_FALSE(definition.shadow.shadowEnabled);
    EXPECT_FALSE(definition.stroke.strokeEnabled);

    // A null label yields a definition with an empty font name and size 0, the same values that
    // make applying it leave a label's font alone.
    engine::FontDefinition none = LabelUtils::extractFontDefinitionByPublicParamOnly(nullptr);
    EXPECT_TRUE(none.fontName.empty());
    EXPECT_EQ(none.fontSize, 0);
}

TEST_F(KWLabelDecoratorTest, AppliedDefinitionsAddTheirEffects)
{
    engine::FontDefinition definition;
    definition.fontName = "Arial";
    definition.fontSize = 18;
    definition.alignment = engine::TextHAlignment::RIGHT;
    definition.vertAlignment = engine::TextVAlignment::BOTTOM;
    definition.dimensions = engine::Size(50.0f, 0.0f);
    definition.fontFillColor = Color3B(1, 2, 3);
    definition.fontAlpha = 4;
    // In order: enabled, colour, alpha and width. Colour and alpha come back joined as the outline
    // colour (9, 8, 7, 6).
    definition.stroke = {true, Color3B(9, 8, 7), 6, 2.0f};
    // In order: enabled, offset, blur and opacity. The definition gives no shadow colour, so black
    // is expected, and an opacity of 0.5 becomes alpha 128, as 0.5 * 255 = 127.5 is rounded up.
    definition.shadow = {true, engine::Size(1.0f, -1.0f), 3.0f, 0.5f};

    Label* label = Label::create();
    // The label is never added to a parent, so this reference is what holds it for the length of
    // the test.
    engine::RefPtr<Label> keep(label);
    LabelUtils::applyFontDefinition(definition, label);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18.0f);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::RIGHT);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getDimensions(), engine::Size(50.0f, 0.0f));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), engine::Color4B(9, 8, 7, 6));
    ASSERT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(label->getShadowOffset(), engine::Size(1.0f, -1.0f));
    EXPECT_EQ(label->getShadowBlurRadius(), 3);

    // A default definition keeps the label's font; nothing happens to no label.
    LabelUtils::applyFontDefinition(engine::FontDefinition(), label);
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 18.0f);
    LabelUtils::applyFontDefinition(definition, nullptr);
    // Covers the null label as well as the default definition: neither may leave a log entry.
    EXPECT_EQ(logCount(), 0u);
}

} // namespace
