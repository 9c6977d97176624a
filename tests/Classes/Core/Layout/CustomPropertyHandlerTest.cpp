/*
 * Checks the table of named values in CCCB::CustomPropertyHandler, first filled by direct calls
 * and then by a LayoutReader. In the second case a registered loader creates a PropertyLayer, the
 * reader offers it the custom properties of the layout, and the layer stores them in the table it
 * inherits. Typed reads return a stored value only if its type matches and otherwise give the
 * caller's default.
 */
#include "Core/Layout/CustomPropertyHandler.h"

#include "engine/base/Data.h"
#include "engine/director/Director.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Value;

namespace {

// A layout-loadable layer that keeps its custom properties, as the game's widgets do.
class PropertyLayer : public engine::Layer, public engine::MemberVariableAssigner, public CCCB::CustomPropertyHandler {
public:
    // False tells the caller that no member was taken; the layout used here names none.
    bool onAssignMember(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    // Accepts only properties meant for this very layer, so values offered for another target
    // never mix into its table; the result says whether the property was taken.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const Value& value) override
    {
        if (target != this) {
            return false;
        }
        addProperty(name, value);
        return true;
    }
};

// Makes the reader build a PropertyLayer for the class name it is registered under, which the cast
// in the last test relies on.
class PropertyLayerLoader : public engine::LayerLoader {
public:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override
    {
        return engine::createWithInit<PropertyLayer>();
    }
};

// A second add under the same name replaces the first, so "count" reads 2. A null value is not
// stored, so "none" looks the same to a caller as a name that was never added.
TEST(CustomPropertyHandlerTest, AddKeepsTheLastValueAndIgnoresEmptyNamesAndNullValues)
{
    CCCB::CustomPropertyHandler table;
    table.addProperty("count", Value(1));
    table.addProperty("count", Value(2));
    table.addProperty("", Value(3));
    table.addProperty("none", Value());
    EXPECT_EQ(table.getProperty("count"), Value(2));
    EXPECT_TRUE(table.getProperty("none").isNull());
    EXPECT_TRUE(table.getProperty("").isNull());
    EXPECT_TRUE(table.getProperty("missing").isNull());
}

// One stored value with the result expected from each of the four typed reads. At most one result
// differs from its default, the one whose type matches.
struct ReadCase {
    const char* label;
    Value stored;
    std::string text;
    int integer;
    float real;
    bool flag;
};

class CustomPropertyHandlerReadTest : public ::testing::TestWithParam<ReadCase> {};

// Each typed read takes only its own type; everything else gives the defaults "-", -1, -1.5f and
// false (or true for the boolean default test below).
TEST_P(CustomPropertyHandlerReadTest, TypedReadsNeverConvert)
{
    const ReadCase& c = GetParam();
    CCCB::CustomPropertyHandler table;
    // The Missing row passes a null value, which is not stored, so the reads below find nothing
    // under "p".
    table.addProperty("p", c.stored);
    EXPECT_EQ(table.getStringProperty("p", "-"), c.text);
    EXPECT_EQ(table.getIntProperty("p", -1), c.integer);
    EXPECT_EQ(table.getFloatProperty("p", -1.5f), c.real);
    EXPECT_EQ(table.getBoolProperty("p", false), c.flag);
}

// The near misses matter most: the text "1" reads neither as the integer 1 nor as true, and the
// double 2.5 is refused by the float read, which gives -1.5 instead.
INSTANTIATE_TEST_SUITE_P(Types, CustomPropertyHandlerReadTest,
                         ::testing::Values(ReadCase{"Text", Value("on"), "on", -1, -1.5f, false},
                                           ReadCase{"TextOne", Value("1"), "1", -1, -1.5f, false},
                                           ReadCase{"Integer", Value(7), "-", 7, -1.5f, false},
                                           ReadCase{"Float", Value(2.5f), "-", -1, 2.5f, false},
                                           ReadCase{"Double", Value(2.5), "-", -1, -1.5f, false},
                                           ReadCase{"Boolean", Value(true), "-", -1, -1.5f, true},
                                           ReadCase{"Missing", Value(), "-", -1, -1.5f, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CustomPropertyHandlerTest, MissingPropertiesGiveTheCallersDefault)
{
    CCCB::CustomPropertyHandler table;
    // Uses true as the default, since a false result could not be told apart from a fixed
    // fallback.
    EXPECT_TRUE(table.getBoolProperty("missing", true));
    EXPECT_EQ(table.getStringProperty("missing", "fallback"), "fallback");
}

TEST(CustomPropertyHandlerTest, TheLayoutReaderFillsTheTableWithTypedValues)
{
    engine::Director::resetForTests();
    engine::NodeLoaderLibrary::destroyInstance();
    auto* loader = new PropertyLayerLoader();
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PropertyLayer", loader);
    // The library holds its own reference after registration, so the test gives up the one it got
    // from new.
    loader->release();

    const std::string text = R"({"root": {"class": "PropertyLayer", "customProperties": [
        {"name": "title", "type": "string", "value": "Party 1"},
        {"name": "columns", "type": "int", "value": 4},
        {"name": "speed", "type": "float", "value": 0.25},
        {"name": "looped", "type": "bool", "value": true}]}})";
    engine::LayoutReader reader;
    engine::RefPtr<engine::Node> root(
        reader.readNodeGraphFromData(engine::Data(std::vector<unsigned char>(text.begin(), text.end()))));
    auto* layer = dynamic_cast<PropertyLayer*>(root.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getStringProperty("title", ""), "Party 1");
    EXPECT_EQ(layer->getIntProperty("columns", 0), 4);
    // The value must arrive as a float and not as a double, because the float read refuses
    // doubles.
    EXPECT_FLOAT_EQ(layer->getFloatProperty("speed", 0.0f), 0.25f);
    EXPECT_TRUE(layer->getBoolProperty("looped", false));
    // The declared type decides, not the number: columns holds the integer 4, so a float read
    // gives the default, and speed is refused as an integer in the same way.
    EXPECT_EQ(layer->getFloatProperty("columns", -1.0f), -1.0f);
    EXPECT_EQ(layer->getIntProperty("speed", -1), -1);

    // Drops the test's loader from the shared library so that later tests do not find
    // PropertyLayer registered.
    engine::NodeLoaderLibrary::destroyInstance();
    engine::Director::resetForTests();
}

} // namespace
