/*
 * Checks how the garden readers turn a JSON document into dictionaries and arrays of texts.
 * Garden::all reads the whole document and hands its members to the inner readers, which are also
 * called directly for single records. Most tests write the result back as compact JSON and compare
 * that text, so key order, missing keys and the kind of an empty container all count. Two rules
 * run through the cases: a missing text becomes the marker, "none" unless set otherwise, and a
 * missing container becomes an empty one.
 */
#include "Garden/View/GardenJsonConverter.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "support/EngineTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace GardenJsonConverter;

class GardenJsonConverterTest : public testsupport::EngineTestFixture {
protected:
    // No search path is needed, since the fixture documents are opened by their testData path and
    // the other documents are inline texts.
    std::vector<std::string> searchPaths() const override { return {}; }

    // The "GARDEN" member of a fixture document of tests/data/garden/.
    static KWJSON* gardenOf(const std::string& name)
    {
        KWJSON* reply = KWJSON::createWithDataFromFile(testData("garden/" + name).c_str());
        // A reply that could not be created gives null. Garden::all would quietly read that as an
        // empty garden, hence the asserts on the result where a fixture is first used.
        return reply ? reply->getArrayByKey("GARDEN") : nullptr;
    }
    static KWJSON* jsonOf(const char* text) { return KWJSON::createWithJSONString(text); }
    // The container written out as compact JSON, so a whole reading is compared at once.
    static std::string textOf(const engine::Ref* object) { return KWJSON::convertObjectToString(object); }
    static std::string memberOf(engine::Dictionary* garden, const char* key)
    {
        return textOf(garden->objectForKey(key));
    }
};

TEST_F(GardenJsonConverterTest, TheWholeDocumentReadsIntoTextsUnderTheSevenKeys)
{
    KWJSON* json = gardenOf("garden_full.json");
    ASSERT_NE(json, nullptr);
    engine::Dictionary* garden = Garden::create()->all(json);

    // The keys are compared as one text, so their order counts as well as their names.
    EXPECT_EQ(textOf(garden->allKeys()), R"(["view","object","unit","outer_frame","serif","config","debug"])");
    // The "none" in "effect_fore" stays an item of the list, so code that takes the list has to
    // cope with the marker.
    EXPECT_EQ(memberOf(garden, "view"),
              R"({"sky":"images/garden/sky_01.png","ground":"images/garden/ground_01.png",)"
              R"("fore":"images/garden/fore_01.png","effect_bg":["ccbi/garden/effect/bg_leaf.ccbi"],)"
              R"("effect_fore":["ccbi/garden/effect/fore_light.ccbi","none"]})");
    // Numbers read as KWJSON writes them, texts with their escapes decoded.
    EXPECT_EQ(memberOf(garden, "object"),
              R"([{"id":"10011","type":"1","x":"120","y":"300.500000","scale":"1.2","path":"images/common/bigEmpty.png",)"
              R"("card":{"t_member_card_id":"900003","lv":"12","equipments":{"1":{"m_eq_id":"5"}}}},)"
              R"({"id":"10012","type":"2","x":"400","y":"250","scale":"none","path":"none"}])");
    EXPECT_EQ(memberOf(garden, "unit"),
              R"({"party":[{"id":"10011","x":"200","y":"320","scale":"0","guest":"none",)"
              R"("card":{"t_member_card_id":"900001","disp_m_card_id":"0","lv":"7","name":")" "\u30e6\u30cb" R"("}},)"
              R"({"id":"10012","x":"300","y":"340","scale":"1.25","guest":"none"}],)"
              R"("guest":[{"id":"10013","x":"150","y":"400","scale":"0.8","guest":"2"}]})");
    EXPECT_EQ(memberOf(garden, "outer_frame"), R"([{"x":"320","y":"100","w":"100","h":"40"}])");
    // The empty text list of the second party entry stays as [], which keeps later entries at
    // their index.
    EXPECT_EQ(memberOf(garden, "serif"),
              R"({"party":[["Hello",")" "\u3053\u3093\u306b\u3061\u306f" R"("],[]],"guest":[["Hi"]]})");
    EXPECT_EQ(memberOf(garden, "config"), R"({"gathering":"1","flick":{"list":[{"type":"1","action":"7"},)"
                                          R"({"type":"2","action":"12"}],"ef_flg":"1"}})");
    EXPECT_EQ(memberOf(garden, "debug"), R"({"visible_touch":"1","visible_collision":"0"})");
}

TEST_F(GardenJsonConverterTest, MissingMembersGiveEmptyContainers)
{
    engine::Dictionary* garden = Garden::create()->all(jsonOf("{}"));
    // "object" and "outer_frame" fall back to lists and the other five to dictionaries, so a
    // caller finds a container of the right kind under each key.
    EXPECT_EQ(textOf(garden), R"({"view":{},"object":[],"unit":{},"outer_frame":[],"serif":{},"config":{},"debug":{}})");

    // Members of another kind than the reader expects read as missing.
    garden = Garden::create()->all(jsonOf(R"({"view": "x", "object": 3, "unit": null, "debug": true})"));
    // A text, a number, null and a boolean stand in for the containers here, and none of them is
    // converted or wrapped.
    EXPECT_EQ(memberOf(garden, "view"), "{}");
    EXPECT_EQ(memberOf(garden, "object"), "[]");
    EXPECT_EQ(memberOf(garden, "unit"), "{}");
    EXPECT_EQ(memberOf(garden, "debug"), "{}");

    // Inner lists the document leaves out are empty too.
    garden = Garden::create()->all(jsonOf(R"({"unit": {}, "serif": {"guest": [["a"]]}})"));
    // A "unit" that is present but empty gives both inner lists, whereas the missing one above
    // gave {} without them. A caller therefore cannot count on "party" being there.
    EXPECT_EQ(memberOf(garden, "unit"), R"({"party":[],"guest":[]})");
    EXPECT_EQ(memberOf(garden, "serif"), R"({"party":[],"guest":[["a"]]})");
}

TEST_F(GardenJsonConverterTest, EveryReaderAnswersANullDocumentWithAnEmptyContainer)
{
    // The readers return arrays or dictionaries, so each call is wrapped in a function that yields
    // the common engine::Ref pointer and one loop can check them all.
    struct Case {
        const char* reader;
        std::function<engine::Ref*()> read;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Garden::all", [] { return Garden::create()->all(nullptr); }, "{}"},
        {"View::all", [] { return View::create()->all(nullptr); }, "{}"},
        {"Object::objects", [] { return Object::create()->objects(nullptr); }, "[]"},
        {"Object::object", [] { return Object::create()->object(nullptr); }, "{}"},
        {"Unit::units", [] { return Unit::create()->units(nullptr); }, "{}"},
        {"Unit::party", [] { return Unit::create()->party(nullptr); }, "[]"},
        {"Unit::guests", [] { return Unit::create()->guests(nullptr); }, "[]"},
        {"Unit::partyItem", [] { return Unit::create()->partyItem(nullptr); }, "{}"},
        {"OuterFrame::frames", [] { return OuterFrame::create()->frames(nullptr); }, "[]"},
        {"OuterFrame::frame", [] { return OuterFrame::create()->frame(nullptr); }, "{}"},
        {"Serif::serifs", [] { return Serif::create()->serifs(nullptr); }, "{}"},
        {"Serif::serif", [] { return Serif::create()->serif(nullptr); }, "[]"},
        {"Config::all", [] { return Config::create()->all(nullptr); }, "{}"},
        {"Config::flick", [] { return Config::create()->flick(nullptr); }, "{}"},
        {"Config::flickList", [] { return Config::create()->flickList(nullptr); }, "[]"},
        {"Debug::all", [] { return Debug::create()->all(nullptr); }, "{}"},
    };
    for (const Case& c : cases) {
        engine::Ref* result = c.read();
        // Checked before the text is taken, so that a null result is reported under its reader's
        // name and ends the test.
        ASSERT_NE(result, nullptr) << c.reader;
        EXPECT_EQ(textOf(result), c.expected) << c.reader;
    }
}

TEST_F(GardenJsonConverterTest, TextsTheDocumentLacksReadAsTheMarker)
{
    KWJSON* json = gardenOf("garden_sparse.json");
    ASSERT_NE(json, nullptr);
    engine::Dictionary* garden = Garden::create()->all(json);

    // A null text is missing as well; effect lists appear only when the document has them.
    EXPECT_EQ(memberOf(garden, "view"), R"({"sky":"images/garden/sky_02.png","ground":"none","fore":"none"})");
    // The two fallbacks side by side: the text "gathering" becomes the marker, while the container
    // "flick" becomes an empty dictionary.
    EXPECT_EQ(memberOf(garden, "config"), R"({"gathering":"none","flick":{}})");
    EXPECT_EQ(memberOf(garden, "outer_frame"), "[]");
}

TEST_F(GardenJsonConverterTest, ElementsThatAreNotRecordsKeepTheirPlaces)
{
    engine::Dictionary* garden = Garden::create()->all(gardenOf("garden_sparse.json"));

    // Each element keeps its index, so the units keep pairing with their balloon texts.
    const std::string markers = R"({"id":"none","type":"none","x":"none","y":"none","scale":"none","path":"none"})";
    // Three elements made up of markers come before the one with an x of 5. Dropping them would
    // move that record from index 3 to index 0.
    EXPECT_EQ(memberOf(garden, "object"), "[" + markers + "," + markers + "," + markers +
                                              R"(,{"id":"none","type":"none","x":"5","y":"none","scale":"none","path":"none"}])");
    // The second party entry is no record, yet it holds index 1, so a unit after it would still
    // meet its own texts.
    EXPECT_EQ(memberOf(garden, "unit"), R"({"party":[{"id":"10011","x":"none","y":"none","scale":"none","guest":"none"},)"
                                        R"({"id":"none","x":"none","y":"none","scale":"none","guest":"none"}],"guest":[]})");
    // A text where a list of texts belongs gives an empty list; items that are not texts read as the
    // marker.
    EXPECT_EQ(memberOf(garden, "serif"), R"({"party":[[],["a","none","none","none"]],"guest":[]})");
}

// The list decides about the whole member. Without one, or with a number in its place, even a
// given "ef_flg" of "1" is dropped and "flick" is {}; an empty list is enough for both keys to
// appear, with "ef_flg" as the marker if it is missing.
TEST_F(GardenJsonConverterTest, FlickReadsAsEmptyWithoutItsList)
{
    struct Case {
        const char* config;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {R"({"gathering": 0})", R"({"gathering":"0","flick":{}})"},
        {R"({"flick": {"ef_flg": "1"}})", R"({"gathering":"none","flick":{}})"},
        {R"({"flick": "1"})", R"({"gathering":"none","flick":{}})"},
        {R"({"flick": {"list": 5, "ef_flg": "1"}})", R"({"gathering":"none","flick":{}})"},
        {R"({"flick": {"list": []}})", R"({"gathering":"none","flick":{"list":[],"ef_flg":"none"}})"},
        {R"({"flick": {"list": [{"type": "3"}, "x"]}})",
         R"({"gathering":"none","flick":{"list":[{"type":"3","action":"none"},{"type":"none","action":"none"}],"ef_flg":"none"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(Config::create()->all(jsonOf(c.config))), c.expected) << c.config;
    }
}

// A card has no marker to stand in for it. Null or a plain text such as "900001" leaves the key
// out, so the presence of "card" alone tells whether there is a record behind it.
TEST_F(GardenJsonConverterTest, ACardIsKeptOnlyWhenTheElementHasOne)
{
    struct Case {
        const char* item;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {R"({"id": "1"})", R"({"id":"1","x":"none","y":"none","scale":"none","guest":"none"})"},
        {R"({"id": "1", "card": null})", R"({"id":"1","x":"none","y":"none","scale":"none","guest":"none"})"},
        {R"({"id": "1", "card": "900001"})", R"({"id":"1","x":"none","y":"none","scale":"none","guest":"none"})"},
        // Null values in a card read as the empty text, numbers as their text.
        {R"({"id": "1", "card": {"lv": 3, "name": null}})",
         R"({"id":"1","x":"none","y":"none","scale":"none","guest":"none","card":{"lv":"3","name":""}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(Unit::create()->partyItem(jsonOf(c.item))), c.expected) << c.item;
    }
    // An empty record still counts as a card, and the object reader follows the same rule as the
    // unit reader.
    EXPECT_EQ(textOf(Object::create()->object(jsonOf(R"({"card": {}})"))),
              R"({"id":"none","type":"none","x":"none","y":"none","scale":"none","path":"none","card":{}})");
}

TEST_F(GardenJsonConverterTest, TheInnerReadersReadWithTheDocumentReadersMarkerAndDecoding)
{
    Garden* reader = Garden::create();
    // Both settings have to be made before the reading, because the marker and the decoded texts
    // are written into the result; changing them later does not alter a dictionary already
    // returned.
    reader->setDefaultMarker("-");
    reader->setDecodeUnicode(false);
    // The raw string hands two backslashes to the JSON parser, which yields one backslash followed
    // by u0041 and leaves the decoding to the reader. With a single backslash the parser itself
    // would already produce the letter A, and the setting would make no difference.
    engine::Dictionary* garden = reader->all(jsonOf(R"({"view": {"sky": "a\\u0041"}, "object": [{}],
        "unit": {"guest": [{}]}, "outer_frame": [{}], "serif": {"party": [[1]]},
        "config": {"flick": {"list": [{}]}}, "debug": {}})"));
    EXPECT_EQ(memberOf(garden, "view"), R"({"sky":"a\\u0041","ground":"-","fore":"-"})");
    EXPECT_EQ(memberOf(garden, "object"), R"([{"id":"-","type":"-","x":"-","y":"-","scale":"-","path":"-"}])");
    EXPECT_EQ(memberOf(garden, "unit"), R"({"party":[],"guest":[{"id":"-","x":"-","y":"-","scale":"-","guest":"-"}]})");
    EXPECT_EQ(memberOf(garden, "outer_frame"), R"([{"x":"-","y":"-","w":"-","h":"-"}])");
    EXPECT_EQ(memberOf(garden, "serif"), R"({"party":[["-"]],"guest":[]})");
    // The deepest case: the marker has to travel from the document reader through the config and
    // flick readers down to a list item.
    EXPECT_EQ(memberOf(garden, "config"), R"({"gathering":"-","flick":{"list":[{"type":"-","action":"-"}],"ef_flg":"-"}})");
    EXPECT_EQ(memberOf(garden, "debug"), R"({"visible_touch":"-","visible_collision":"-"})");

    // The same reader is used again, so the switch has to act on the next reading. The marker set
    // earlier remains in force.
    reader->setDecodeUnicode(true);
    garden = reader->all(jsonOf(R"({"view": {"sky": "a\\u0041"}})"));
    EXPECT_EQ(memberOf(garden, "view"), R"({"sky":"aA","ground":"-","fore":"-"})");
}

} // namespace
