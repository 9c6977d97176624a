/*
 * Exercises reading and writing of property lists in the two forms the engine offers: trees of
 * Dictionary, Array and String objects, and ValueMap or ValueVector values. Tests either feed XML
 * text to the readers or write a tree, read it back and compare. The forms differ on numbers: the
 * object reader keeps a number's text in a String, while the value reader gives a typed Value. The
 * fixture captures log lines, since bad input has to leave one besides returning nothing, and it
 * clears the autorelease pool after each test.
 */
#include "engine/platform/PropertyList.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "support/RoundTripTexts.h"
#include "support/TempAppDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

// The stage number, 11101110103, lies above 2147483647, so it exposes a reader that narrows
// integers to 32 bits. The keys are not in alphabetical order, so a reader that sorted them would
// fail the order check.
const char* kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>name</key><string>Tavorine &amp; co</string>
  <key>count</key><integer>42</integer>
  <key>stage</key><integer>11101110103</integer>
  <key>rate</key><real>0.25</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string></string>
  <key>list</key><array><string>a</string><integer>2</integer><dict><key>x</key><string>y</string></dict></array>
  <key>inner</key><dict><key>deep</key><array/></dict>
</dict>
</plist>
)";

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _previousSink =
            Log::setSink([this](LogLevel, std::string_view, std::string_view m) { _logLines.emplace_back(m); });
    }
    void TearDown() override
    {
        Log::setSink(_previousSink);
        // The tests hold raw pointers to objects they create or read and never release them. Such
        // a pointer may dangle once the pool is cleared, so none should be kept beyond a test.
        AutoreleasePool::getInstance().clear();
    }

    testsupport::TempAppDir _dir;
    std::vector<std::string> _logLines;
    LogSink _previousSink;
};

// dynamic_cast gives null when the object is not a String, and the marker then shows up in the
// failed comparison instead of a crash. The dictionary itself must not be null. Numbers can be
// checked this way too, because the object reader stores them as Strings.
std::string text(const Dictionary* d, const char* key)
{
    auto* s = dynamic_cast<const String*>(d->objectForKey(key));
    return s ? s->getString() : "<not a string>";
}

TEST_F(PropertyListTest, DictionaryKeepsNumberTextAndDocumentOrder)
{
    Dictionary* d = PropertyList::readDictionaryFromData(Data::fromString(kSample));
    ASSERT_NE(d, nullptr);
    // Comparing the whole key list checks the document order as well as the names.
    EXPECT_EQ(d->keys(),
              (std::vector<std::string>{"name", "count", "stage", "rate", "on", "off", "empty", "list", "inner"}));
    EXPECT_EQ(text(d, "name"), "Tavorine & co");
    EXPECT_EQ(text(d, "count"), "42");
    EXPECT_EQ(text(d, "stage"), "11101110103");
    EXPECT_EQ(text(d, "rate"), "0.25");
    EXPECT_EQ(text(d, "empty"), "");
    ASSERT_NE(dynamic_cast<Bool*>(d->objectForKey("on")), nullptr);
    EXPECT_TRUE(dynamic_cast<Bool*>(d->objectForKey("on"))->getValue());
    EXPECT_FALSE(dynamic_cast<Bool*>(d->objectForKey("off"))->getValue());
    auto* list = dynamic_cast<Array*>(d->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    // The array's third element is a dictionary, which shows that containers nested in arrays are
    // built as objects too.
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(list->getObjectAtIndex(2)), "x"), "y");
    auto* inner = dynamic_cast<Dictionary*>(d->objectForKey("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(dynamic_cast<Array*>(inner->objectForKey("deep"))->count(), 0u);
}

TEST_F(PropertyListTest, ValueMapIsTyped)
{
    auto map = PropertyList::readValueMapFromData(Data::fromString(kSample));
    ASSERT_TRUE(map.has_value());
    // The same document now gives types: 42 fits and becomes an integer, the longer stage number
    // stays a string, and 0.25 becomes a double.
    EXPECT_EQ(map->at("count"), Value(42));
    EXPECT_EQ(map->at("stage"), Value("11101110103"));
    EXPECT_EQ(map->at("rate"), Value(0.25));
    EXPECT_EQ(map->at("on"), Value(true));
    EXPECT_EQ(map->at("list").asValueVector().at(1), Value(2));
}

// Digits that fit 32 bits become an integer, whatever else an <integer> holds keeps its text; both
// the quick reading of plain digits and the general one must agree at their edges.
TEST_F(PropertyListTest, IntegerTextsAreReadAsIntegersOnlyWhenTheyFit)
{
    // The edges are 2147483647 and -2147483648; one step beyond either keeps the text. White space
    // in front is accepted, so " 12" gives 12, but "12 " stays a string because of what follows
    // the digits. The smallest value is spelled -2147483647 - 1 because 2147483648 does not fit an
    // int before the minus sign is applied.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"0", Value(0)},
        {"-0", Value(0)},
        {"007", Value(7)},
        {"2147483647", Value(2147483647)},
        {"-2147483648", Value(-2147483647 - 1)},
        {"2147483648", Value("2147483648")},
        {"-2147483649", Value("-2147483649")},
        {"11101110103", Value("11101110103")},
        {"+5", Value(5)},
        {" 12", Value(12)},
        {"12 ", Value("12 ")},
        {"-", Value("-")},
        {"", Value("")},
        {"1.5", Value("1.5")},
        {"x1", Value("x1")},
    };
    // Within this loop the name text hides the helper function text().
    for (const auto& [text, expected] : cases) {
        const std::string input = "<plist><dict><key>n</key><integer>" + text + "</integer></dict></plist>";
        auto map = PropertyList::readValueMapFromData(Data::fromString(input));
        ASSERT_TRUE(map.has_value()) << text;
        EXPECT_EQ(map->at("n"), expected) << '"' << text << '"';
    }
}

// A key written twice keeps the value written last, whatever kinds the two values are.
TEST_F(PropertyListTest, AKeyWrittenTwiceKeepsItsLastValue)
{
    // The pairs cover a string replaced by a dictionary (a), a dictionary by another (b) and an
    // array by a string (c). Key b shows that the later dictionary replaces the earlier one and is
    // not merged into it: only z is left, without x.
    const char* input = "<plist><dict><key>a</key><string>first</string><key>b</key><dict><key>x</key><integer>1"
                        "</integer></dict><key>a</key><dict><key>y</key><true/></dict><key>b</key><dict><key>z</key>"
                        "<string>2</string></dict><key>c</key><array><integer>1</integer></array><key>c</key>"
                        "<string>3</string></dict></plist>";
    auto map = PropertyList::readValueMapFromData(Data::fromString(input));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(*map, (ValueMap{{"a", Value(ValueMap{{"y", Value(true)}})},
                              {"b", Value(ValueMap{{"z", Value("2")}})},
                              {"c", Value("3")}}));
}

TEST_F(PropertyListTest, EveryTypeSurvivesAFileRoundTrip)
{
    // The text holds the characters XML reserves, and the vector and map include empty and nested
    // ones, so escaping and empty containers are covered along with the scalar kinds.
    ValueMap original;
    original["s"] = Value("<text> & \"quotes\"");
    original["i"] = Value(-12);
    original["d"] = Value(1.5);
    original["t"] = Value(true);
    original["f"] = Value(false);
    original["v"] = Value(ValueVector{Value("a"), Value(ValueMap{{"k", Value(3)}}), Value(ValueVector{})});
    original["m"] = Value(ValueMap{});
    std::string path = _dir.file("round.plist");
    ASSERT_TRUE(PropertyList::writeToFile(original, path));
    auto back = PropertyList::readValueMapFromFile(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, original);

    Dictionary* d = Dictionary::create();
    // "second" goes in before "first", so equal key lists after the round trip show that insertion
    // order is kept and not sorted.
    d->setObject(String::create("b"), "second");
    d->setObject(Integer::create(7), "first");
    d->setObject(Double::create(2.5), "real");
    d->setObject(Bool::create(true), "flag");
    Array* a = Array::create();
    a->addObject(String::create("x"));
    d->setObject(a, "array");
    std::string dictPath = _dir.file("dict.plist");
    ASSERT_TRUE(PropertyList::writeToFile(d, dictPath));
    Dictionary* read = PropertyList::readDictionaryFromFile(dictPath);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->keys(), d->keys());
    // The round trip keeps the values but not all the classes: the Integer 7 and the Double 2.5
    // come back as Strings, while a Bool comes back as a Bool.
    EXPECT_EQ(text(read, "first"), "7");
    EXPECT_EQ(text(read, "real"), "2.5");
    EXPECT_TRUE(dynamic_cast<Bool*>(read->objectForKey("flag"))->getValue());
    EXPECT_EQ(dynamic_cast<Array*>(read->objectForKey("array"))->count(), 1u);
}

TEST_F(PropertyListTest, BadInputGivesNothingAndALogLine)
{
    // Eighty arrays inside one another, each closed properly: well-formed XML that still must not
    // be read as a dictionary.
    std::string deep = "<plist version=\"1.0\">";
    for (int i = 0; i < 80; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 80; ++i) {
        deep += "</array>";
    }
    deep += "</plist>";

    // After empty and binary data come a string that is never closed, a key without a value, a
    // string where a key is due, an unknown element and a plist with no value in it.
    const std::vector<std::string> inputs = {
        "",
        "bplist00\x01\x02\x03",
        "<plist><dict><key>a</key><string>b</dict></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><dict><key>a</key><unknown/></dict></plist>",
        "<plist></plist>",
        deep,
    };
    for (const auto& input : inputs) {
        // Cleared for each input so that a line left by an earlier one cannot satisfy the check
        // below. The two reads share the list, so the check shows that at least one of them
        // logged.
        _logLines.clear();
        EXPECT_EQ(PropertyList::readDictionaryFromData(Data::fromString(input)), nullptr) << input;
        EXPECT_FALSE(PropertyList::readValueMapFromData(Data::fromString(input)).has_value()) << input;
        EXPECT_FALSE(_logLines.empty()) << input;
    }
    // The leading "bplist00" alone marks data as binary; nothing has to follow it.
    EXPECT_TRUE(PropertyList::isBinary(Data::fromString("bplist00")));
    EXPECT_EQ(PropertyList::readDictionaryFromFile(_dir.file("missing.plist")), nullptr);
}

TEST_F(PropertyListTest, RootKindMustMatch)
{
    // A root of the wrong kind gives null, not an empty dictionary, and the same data still reads
    // well as an array.
    Data array = Data::fromString("<plist><array><string>a</string></array></plist>");
    EXPECT_EQ(PropertyList::readDictionaryFromData(array), nullptr);
    EXPECT_FALSE(PropertyList::isXmlDictionary(array));
    ASSERT_NE(PropertyList::readArrayFromData(array), nullptr);
    EXPECT_EQ(PropertyList::readValueVectorFromData(array)->size(), 1u);
    EXPECT_TRUE(PropertyList::isXmlDictionary(Data::fromString(kSample)));
}

// Each text as a value and as a key, through engine objects and through values, read back from a
// real file.
class PropertyListTextTest : public PropertyListTest, public ::testing::WithParamInterface<testsupport::NamedText> {};

TEST_P(PropertyListTextTest, ComesBackByteForByte)
{
    const std::string& t = GetParam().text;

    Dictionary* d = Dictionary::create();
    d->setObject(String::create(t), "value");
    // The text also serves as a key, so escaping must work in key elements as well as in string
    // elements.
    d->setObject(String::create("key"), t);
    Array* a = Array::create();
    a->addObject(String::create(t));
    d->setObject(a, "list");
    std::string dictPath = _dir.file("objects.plist");
    ASSERT_TRUE(PropertyList::writeToFile(d, dictPath));
    Dictionary* read = PropertyList::readDictionaryFromFile(dictPath);
    ASSERT_NE(read, nullptr);
    // This compares the complete key strings. The lookup by t.c_str() further down passes a C
    // string, which would end at an embedded NUL.
    EXPECT_EQ(read->keys(), d->keys());
    EXPECT_EQ(text(read, "value"), t);
    EXPECT_EQ(text(read, t.c_str()), "key");
    auto* list = dynamic_cast<Array*>(read->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(dynamic_cast<String*>(list->getObjectAtIndex(0))->getString(), t);

    // The value form puts the text in the same three places: as a value, as a key and inside a
    // list.
    ValueMap map{{"value", Value(t)}, {t, Value("key")}, {"list", Value(ValueVector{Value(t)})}};
    std::string mapPath = _dir.file("values.plist");
    ASSERT_TRUE(PropertyList::writeToFile(map, mapPath));
    auto back = PropertyList::readValueMapFromFile(mapPath);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, map);

    // Whatever the text, the file is a plain XML property list without a raw CR for a reader to
    // turn into LF.
    std::string xml = FileUtils::getInstance()->getStringFromFile(mapPath);
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the file.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist", 0), 0u);
    EXPECT_EQ(xml.find('\r'), std::string::npos);
}

// GoogleTest builds the test names from what the lambda returns, so each sample's name must be
// unique and made of characters allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Texts, PropertyListTextTest, ::testing::ValuesIn(testsupport::roundTripTexts()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PropertyListTest, KeysThatDifferOnlyInWhiteSpaceStayApart)
{
    Dictionary* d = Dictionary::create();
    ValueMap map;
    // The samples are the keys here and their names the values, all in one dictionary. If reading
    // trimmed keys, " " and "" would fall together, the later value would replace the earlier one,
    // and the key lists would differ.
    for (const auto& [name, t] : testsupport::roundTripTexts()) {
        d->setObject(String::create(name), t);
        map[t] = Value(name);
    }
    Dictionary* read = PropertyList::readDictionaryFromData(Data::fromString(PropertyList::toXml(d).value()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->keys(), d->keys());
    // The empty string is a valid key and must not be taken for a missing one.
    EXPECT_EQ(text(read, ""), "Empty");
    EXPECT_EQ(text(read, " "), "OneSpace");
    // The reader returns an optional, and an empty one never equals a map, so this comparison also
    // fails when the read does.
    EXPECT_EQ(PropertyList::readValueMapFromData(Data::fromString(PropertyList::toXml(map).value())), map);
}

TEST_F(PropertyListTest, WhiteSpaceAtTheEndsAndCrAreCharacterReferences)
{
    // In "a\r\nb" only the CR becomes a reference, while the LF in the middle stays raw. In "\t x
    // y\n" the tab and space in front and the LF at the end become references, while the space
    // between x and y stays as it is. A key of one space is all edge, so it is written as a
    // reference alone.
    ValueMap map{{" ", Value("a\r\nb")}, {"in side", Value("\t x y\n")}};
    std::string xml = PropertyList::toXml(map).value();
    EXPECT_NE(xml.find("<key>&#32;</key>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<string>a&#13;\nb</string>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<key>in side</key>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<string>&#9;&#32;x y&#10;</string>"), std::string::npos) << xml;
}

TEST_F(PropertyListTest, EveryTextNodeOfAValueIsRead)
{
    // As a person or another tool may write it: comments and CDATA sections inside values.
    const char* handWritten = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>na<!-- the key is split -->me</key><string>Tavo<!-- a note -->rine<!-- another --> &amp; co</string>
  <key>markup</key><string><![CDATA[<b>&]]> and <![CDATA[more]]></string>
  <key>count</key><integer>4<!-- -->2</integer>
  <key>list</key><array><string>x<!-- -->y</string></array>
</dict>
</plist>
)";
    Dictionary* d = PropertyList::readDictionaryFromData(Data::fromString(handWritten));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"name", "markup", "count", "list"}));
    // Three text nodes, "Tavo", "rine" and " & co", are joined across two comments, and the space
    // after the second comment is kept. A reader that took only the first node would return
    // "Tavo".
    EXPECT_EQ(text(d, "name"), "Tavorine & co");
    // Inside CDATA "<b>&" is literal text, not markup. The plain " and " between the two sections
    // keeps its spaces.
    EXPECT_EQ(text(d, "markup"), "<b>& and more");
    EXPECT_EQ(text(d, "count"), "42");
    EXPECT_EQ(dynamic_cast<String*>(dynamic_cast<Array*>(d->objectForKey("list"))->getObjectAtIndex(0))->getString(),
              "xy");

    auto map = PropertyList::readValueMapFromData(Data::fromString(handWritten));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->at("name"), Value("Tavorine & co"));
    EXPECT_EQ(map->at("markup"), Value("<b>& and more"));
    // The digits on both sides of the comment are joined before the number is read, so the result
    // is 42 and not 4.
    EXPECT_EQ(map->at("count"), Value(42));
    EXPECT_EQ(map->at("list"), Value(ValueVector{Value("xy")}));
}

TEST_F(PropertyListTest, AnElementInsideATextIsMalformed)
{
    // The first input has the element inside a value, the second inside a key. Unlike a comment,
    // an element does not let the text around it be joined; the whole document is refused.
    for (const char* input : {"<plist><dict><key>a</key><string>x<b/>y</string></dict></plist>",
                              "<plist><dict><key>a<b/></key><string>x</string></dict></plist>"}) {
        _logLines.clear();
        EXPECT_EQ(PropertyList::readDictionaryFromData(Data::fromString(input)), nullptr) << input;
        EXPECT_FALSE(PropertyList::readValueMapFromData(Data::fromString(input)).has_value()) << input;
        EXPECT_FALSE(_logLines.empty()) << input;
    }
}

TEST_F(PropertyListTest, ProcessingInstructionsBelongBeforeTheFirstElement)
{
    // Instructions in front of the first element are skipped, and the dictionary after them reads
    // normally.
    const char* leading =
        "<?xml version=\"1.0\"?><?app hint?><plist><dict><key>a</key><string>b</string></dict></plist>";
    Dictionary* read = PropertyList::readDictionaryFromData(Data::fromString(leading));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(text(read, "a"), "b");

    // The refused positions are between a key and its value, inside a string, and after the
    // closing plist tag.
    for (const char* input :
         {"<plist><dict><key>a</key><?app hint?><string>b</string></dict></plist>",
          "<plist><dict><key>a</key><string>b<?app?></string></dict></plist>", "<plist><dict/></plist><?app hint?>"}) {
        _logLines.clear();
        EXPECT_EQ(PropertyList::readDictionaryFromData(Data::fromString(input)), nullptr) << input;
        EXPECT_FALSE(PropertyList::readValueMapFromData(Data::fromString(input)).has_value()) << input;
        EXPECT_FALSE(_logLines.empty()) << input;
    }
}

// A text with no XML form that reads back, as a value or a key, is still written: each byte of
// it without a form as U+FFFD, the rest as it was, with one log line naming the file.
class PropertyListReplacementTest : public PropertyListTest,
                                    public ::testing::WithParamInterface<testsupport::ReplacedText> {};

TEST_P(PropertyListReplacementTest, WritesEveryFormWithReplacementCharacters)
{
    // c.text is what gets written and c.readBack what a reader must get from the file, with the
    // replacement characters already in it.
    const testsupport::ReplacedText& c = GetParam();
    std::string path = _dir.file("written.plist");

    Dictionary* objects = Dictionary::create();
    objects->setObject(String::create(c.text), "value");
    objects->setObject(String::create("key"), c.text);
    Array* list = Array::create();
    list->addObject(String::create(c.text));
    objects->setObject(list, "list");
    // Only lines from the write that follows may count, so earlier ones are dropped.
    _logLines.clear();
    ASSERT_TRUE(PropertyList::writeToFile(objects, path));
    // The text occurs three times in the tree, as a value, a key and a list item, yet one write
    // gives exactly one line. Logging per replaced text would give three.
    ASSERT_EQ(_logLines.size(), 1u);
    EXPECT_NE(_logLines[0].find("writing " + path), std::string::npos) << _logLines[0];
    Dictionary* read = PropertyList::readDictionaryFromFile(path);
    ASSERT_NE(read, nullptr);
    // The key comes back in its replaced form too, so a lookup with the original text would not
    // find it.
    EXPECT_EQ(read->keys(), (std::vector<std::string>{"value", c.readBack, "list"}));
    EXPECT_EQ(text(read, "value"), c.readBack);
    EXPECT_EQ(text(read, c.readBack.c_str()), "key");
    auto* readList = dynamic_cast<Array*>(read->objectForKey("list"));
    ASSERT_NE(readList, nullptr);
    EXPECT_EQ(dynamic_cast<String*>(readList->getObjectAtIndex(0))->getString(), c.readBack);

    const ValueMap map{{"value", Value(c.text)}, {c.text, Value("key")}, {"list", Value(ValueVector{Value(c.text)})}};
    // Mirrors the written map with readBack in all three places, so one comparison covers the
    // value, the key and the list item.
    const ValueMap expected{
        {"value", Value(c.readBack)}, {c.readBack, Value("key")}, {"list", Value(ValueVector{Value(c.readBack)})}};
    ASSERT_TRUE(PropertyList::writeToFile(map, path));
    EXPECT_EQ(PropertyList::readValueMapFromFile(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PropertyListReplacementTest, ::testing::ValuesIn(testsupport::textsWithoutAnXmlForm()),
                         [](const auto& info) { return info.param.name; });

// Files written before control characters were written as references stay readable as they were,
// and a reference another writer made reads as its character.
TEST_F(PropertyListTest, ReferencesToControlCharactersReadAsTheCharacters)
{
    // The control characters appear only as references: 1 in a key, and 27, 31 and 65534 in a
    // value, with 31 given in hexadecimal as 1F.
    const char* file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       "<key>n&#1;me</key>\n<string>Ember&#27;[2J&#x1F;Gate&#65534;</string>\n"
                       "<key>old</key>\n<string>plain text</string>\n</dict>\n</plist>\n";
    Dictionary* read = PropertyList::readDictionaryFromData(Data::fromString(file));
    ASSERT_NE(read, nullptr);
    // Code point 65534 is U+FFFE, which is EF BF BE in UTF-8. The escapes \x01 and \x1F end where
    // they should because neither m nor G is a hexadecimal digit.
    EXPECT_EQ(text(read, "n\x01me"), "Ember\x1B[2J\x1FGate\xEF\xBF\xBE");
    EXPECT_EQ(text(read, "old"), "plain text");
    std::string xml = PropertyList::toXml(read).value();
    EXPECT_NE(xml.find("<key>n&#1;me</key>"), std::string::npos) << xml;
    // Writing keeps the character but not its spelling: the hexadecimal &#x1F; comes out as the
    // decimal &#31;.
    EXPECT_NE(xml.find("<string>Ember&#27;[2J&#31;Gate&#65534;</string>"), std::string::npos) << xml;
}

} // namespace
