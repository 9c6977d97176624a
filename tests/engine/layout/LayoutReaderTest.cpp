/*
 * Reads layout documents, from files and from inline JSON, and checks the node graph, the bindings
 * and the log that come out. A LayoutReader builds nodes through loaders registered by class name,
 * binds members to the owner, the document root or its own fallback assigner, tells its listener
 * of the loaded nodes and starts the auto-play timeline last. Children are finished before their
 * parent, and several tests pin that order. The second half feeds malformed documents through a
 * parameter table: a read that fails has to give no node, log one line from the reader and bind
 * nothing.
 */
#include "engine/layout/LayoutReader.h"

#include "LayoutFixture.h"
#include "TestScreen.h"
#include "engine/base/Data.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationManager;
using engine::Data;
using engine::LayoutReader;
using engine::Node;
using engine::NodeLoaderLibrary;
using engine::RefPtr;
using engine::Size;
using engine::Value;
using engine::Vec2;
using layouttest::FallbackAssigner;
using layouttest::TestOwner;
using layouttest::TestScreen;
using layouttest::TestScreenLoader;

// Registers "TestScreen", the class that the test documents use beyond the engine's own. A test
// may register more names, as the next one starts with a fresh library.
class LayoutReaderTest : public layouttest::LayoutTest {
protected:
    void SetUp() override
    {
        // The registration has to follow the base set-up, which starts the test with a fresh
        // loader library; the other way round the loader would be lost with the old one.
        LayoutTest::SetUp();
        NodeLoaderLibrary::getInstance()->registerNodeLoader("TestScreen", TestScreenLoader::create());
    }

    // Hands inline JSON to the reader as bytes, so that a test needs no file. The defaults are the
    // bare case: no owner, and a zero parent size, which the reader takes as the window size.
    Node* readText(LayoutReader& reader, const std::string& text, engine::Ref* owner = nullptr,
                   const Size& parentSize = Size::ZERO)
    {
        return reader.readNodeGraphFromData(Data::fromString(text), owner, parentSize);
    }
};

TEST_F(LayoutReaderTest, BuildsEveryKindWithItsProperties)
{
    // A new object starts with one reference and RefPtr adds its own. The release gives the first
    // one back, so the reader goes with the pointer; without it the reader would leak.
    RefPtr<LayoutReader> reader(new LayoutReader());
    reader->release();
    // Holds the whole graph for the length of the test; the children below are plain pointers that
    // are good while the root lives.
    RefPtr<Node> root(reader->readNodeGraphFromFile("kinds.ccbi"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getDumpClassName(), "Layer");
    EXPECT_EQ(root->getContentSize(), Size(400, 300));
    const std::vector<Node*>& children = root->getChildren();
    // The checks below index the children directly, so a wrong count has to stop the test here.
    ASSERT_EQ(children.size(), 9u);

    // A node of the wrong class makes the cast give null, and the assertion after it ends the test
    // before the pointer is used. The other kinds below follow the same pattern.
    auto* sprite = dynamic_cast<engine::Sprite*>(children[0]);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(3, 5));
    EXPECT_EQ(sprite->getDumpExtra(), " image=\"tiny.png\"");
    // Measured from the top-right corner of the 400 x 300 parent.
    EXPECT_EQ(sprite->getPosition(), Vec2(390, 280));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 3.0f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 45.0f);
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_EQ(sprite->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(sprite->getTag(), 7);
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::ADDITIVE);

    auto* framed = dynamic_cast<engine::Sprite*>(children[1]);
    ASSERT_NE(framed, nullptr);
    // A picture taken from a sheet brings the size of its frame and appears in the dump under the
    // frame's name.
    EXPECT_EQ(framed->getContentSize(), Size(16, 16));
    EXPECT_EQ(framed->getDumpExtra(), " image=\"plain.png\"");
    EXPECT_FALSE(framed->isVisible());

    auto* slices = dynamic_cast<engine::Scale9Sprite*>(children[2]);
    ASSERT_NE(slices, nullptr);
    EXPECT_EQ(slices->getCapInsets(), engine::Rect(1, 1, 1, 2));
    EXPECT_EQ(slices->getPreferredSize(), Size(50, 60));

    auto* label = dynamic_cast<engine::Label*>(children[3]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getSystemFontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20.0f);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getDimensions(), Size(100, 0));

    auto* colour = dynamic_cast<engine::LayerColor*>(children[4]);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(colour->getOpacity(), 200);
    EXPECT_EQ(colour->getContentSize(), Size(200, 300));

    auto* gradient = dynamic_cast<engine::LayerGradient*>(children[5]);
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(gradient->getEndColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(gradient->getStartOpacity(), 255);
    EXPECT_EQ(gradient->getEndOpacity(), 0);
    EXPECT_EQ(gradient->getVector(), Vec2(1, 0));

    EXPECT_EQ(children[6]->getPosition(), Vec2(200, 75));
    EXPECT_FLOAT_EQ(children[6]->getScaleY(), 0.5f);

    auto* particles = dynamic_cast<engine::ParticleSystem*>(children[7]);
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getTotalParticles(), 10);
    EXPECT_EQ(particles->getPosition(), Vec2(5, 6));

    // The nested file's root, placed by the outer file and sized from the outer parent.
    Node* nested = children[8];
    EXPECT_EQ(nested->getPosition(), Vec2(1, 2));
    EXPECT_EQ(nested->getContentSize(), Size(200, 10));
    ASSERT_EQ(nested->getChildrenCount(), 1u);
    // The scene fixtures' sprite sheet holds one broken frame on purpose; the reader says nothing.
    EXPECT_EQ(logCount("LayoutReader"), 0u);
}

TEST_F(LayoutReaderTest, NestedFilesKeepTheirOwnTimelinesAndRootBindings)
{
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromFile("kinds.ccbi"));
    ASSERT_TRUE(root);
    Node* nested = root->getChildren()[8];
    // The nested document's root carries a manager of its own, which the outer document does not
    // replace. It is already running "spin" although the test started nothing, so auto-play works
    // for nested files too.
    AnimationManager* inner = AnimationManager::getFromNode(nested);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getRunningSequenceName(), "spin");
    EXPECT_EQ(inner->getRootNode(), nested);
    // The reader's manager is the top file's, which has no timelines.
    ASSERT_NE(reader.getAnimationManager(), nullptr);
    // A document without timelines still gets a manager, attached to its root, with an empty list.
    EXPECT_EQ(reader.getAnimationManager(), AnimationManager::getFromNode(root.get()));
    EXPECT_TRUE(reader.getAnimationManager()->getSequences().empty());
}

TEST_F(LayoutReaderTest, ZeroParentSizeMeansTheWindowSize)
{
    // The size is 100 percent of the parent's width and 50 percent of its height: with the window
    // as parent its full width and half its height, with a given 200 x 100 it is 200 x 50.
    const std::string text =
        R"({"root": {"class": "Node", "size": {"width": 100, "height": 50, "widthUnit": "percent", "heightUnit": "percent"}}})";
    LayoutReader reader;
    RefPtr<Node> full(readText(reader, text));
    ASSERT_TRUE(full);
    const Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(full->getContentSize(), Size(window.width, window.height / 2));
    RefPtr<Node> given(readText(reader, text, nullptr, Size(200, 100)));
    ASSERT_TRUE(given);
    EXPECT_EQ(given->getContentSize(), Size(200, 50));
}

TEST_F(LayoutReaderTest, MembersBindToTheOwnerOrTheDocumentRootAfterTheirChildren)
{
    // The new owner comes with one reference of its own; the release leaves `owner` as its single
    // holder.
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromFile("screen.ccbi", owner.get()));
    ASSERT_TRUE(root);
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);

    // Asked with count first, as operator[] would add a missing name and hide that it was not
    // bound. The size check that follows shows that nothing else reached the owner.
    ASSERT_EQ(owner->members.count("ownerSprite"), 1u);
    EXPECT_EQ(owner->members["ownerSprite"], root->getChildren()[0]);
    EXPECT_EQ(owner->members.size(), 1u);
    EXPECT_EQ(screen->members["panel"], root->getChildren()[1]);
    EXPECT_EQ(screen->members["title"], root->getChildren()[1]->getChildren()[0]);
    // The root turned this member down. With no owner binding and no assigner in the reader to
    // take it, it is dropped and the read still succeeds.
    EXPECT_EQ(screen->members.count("declinedByRoot"), 0u);

    // Children are bound before their parent; the root hears its custom properties and then that
    // it is loaded, all before its auto-play timeline starts.
    const std::vector<std::string> expected = {
        "member title",       "member panel with children", "property NextPath", "property SequenceStartNo",
        "property countdown", "property looping",           "loaded running ''",
    };
    EXPECT_EQ(screen->events, expected);
    // The last event above noted the running timeline as empty at the time of loading; once the
    // read has returned, "appear" is running. A root can therefore set itself up from its
    // properties before anything moves.
    EXPECT_EQ(screen->runningName(), "appear");
}

TEST_F(LayoutReaderTest, WhatTheTargetsDeclineGoesToTheReadersAssigner)
{
    FallbackAssigner fallback;
    // The second argument is the reader's own assigner, asked when a target declines or there is
    // none. It is passed by address, so `fallback` is declared first and outlives the reader.
    LayoutReader reader(nullptr, &fallback);
    // No owner: the owner-bound member reaches the reader's assigner with no target.
    RefPtr<Node> root(reader.readNodeGraphFromFile("screen.ccbi"));
    ASSERT_TRUE(root);
    // One entry has no target because no owner was given, the other has the root as target because
    // the root declined it. "panel" and "title", which the root accepts, do not come here.
    ASSERT_EQ(fallback.members.size(), 2u);
    EXPECT_EQ(fallback.members[0].target, nullptr);
    EXPECT_EQ(fallback.members[0].name, "ownerSprite");
    EXPECT_EQ(fallback.members[0].node, root->getChildren()[0]);
    EXPECT_EQ(fallback.members[1].target, root.get());
    EXPECT_EQ(fallback.members[1].name, "declinedByRoot");
    // The sprite is no assigner itself, so its custom property goes to the reader's, with the
    // sprite as target; the root took its own.
    ASSERT_EQ(fallback.properties.size(), 1u);
    EXPECT_EQ(fallback.properties[0].target, root->getChildren()[0]);
    EXPECT_EQ(fallback.properties[0].name, "SEPath");
    EXPECT_EQ(fallback.properties[0].value, Value("sounds/se/tap.mp3"));
}

TEST_F(LayoutReaderTest, CustomPropertiesKeepTheirTypes)
{
    LayoutReader reader;
    RefPtr<Node> root(reader.readNodeGraphFromFile("screen.ccbi"));
    ASSERT_TRUE(root);
    auto* screen = dynamic_cast<TestScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    // One expected property. The type is listed beside the value, so that a number delivered as
    // another kind shows as a wrong type and not just as an unequal value.
    struct Case {
        const char* name;
        Value::Type type;
        Value value;
    };
    const std::vector<Case> cases = {
        {"NextPath", Value::Type::STRING, Value("ccbi/next.ccbi")},
        {"SequenceStartNo", Value::Type::INTEGER, Value(1)},
        {"countdown", Value::Type::FLOAT, Value(3.5f)},
        {"looping", Value::Type::BOOLEAN, Value(true)},
    };
    // Properties are matched by index, in the order in which the root received them. The loop
    // indexes by the expected count, so a wrong size has to stop the test first.
    ASSERT_EQ(screen->properties.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(screen->properties[i].first, cases[i].name);
        EXPECT_EQ(screen->properties[i].second.getType(), cases[i].type);
        EXPECT_EQ(screen->properties[i].second, cases[i].value);
    }
}

TEST_F(LayoutReaderTest, TheReadersListenerHearsEveryNodeAfterItsBindings)
{
    // Keeps nodes and loaders in two lists that grow together, so the same index in both belongs
    // to the same call. The nodes are not retained; they are good while `root` holds the graph.
    struct Listener : engine::NodeLoaderListener {
        void onNodeLoaded(Node* node, engine::NodeLoader* loader) override
        {
            nodes.push_back(node);
            loaders.push_back(loader);
        }
        std::vector<Node*> nodes;
        std::vector<engine::NodeLoader*> loaders;
    } listener;
    // With the other three arguments null the reader still finds its loaders in the shared
    // library, as the last check shows. The listener is passed by address and so has to outlive
    // the reader.
    LayoutReader reader(nullptr, nullptr, nullptr, &listener);
    RefPtr<Node> root(reader.readNodeGraphFromFile("screen.ccbi"));
    ASSERT_TRUE(root);
    Node* panel = root->getChildren()[1];
    // Depth first with the parent last: the first child, then the title inside the panel, the
    // panel itself, the third child and at the end the root.
    const std::vector<Node*> expected = {root->getChildren()[0], panel->getChildren()[0], panel, root->getChildren()[2],
                                         root.get()};
    EXPECT_EQ(listener.nodes, expected);
    EXPECT_EQ(listener.loaders.back(), NodeLoaderLibrary::getInstance()->getNodeLoader("TestScreen"));
}

TEST_F(LayoutReaderTest, AReaderReadsAgainIntoIndependentGraphs)
{
    // The same bytes and the same reader serve both reads, so nothing of the first graph may show
    // up in the second.
    const Data bytes = engine::FileUtils::getInstance()->getDataFromFile("screen.ccbi");
    LayoutReader reader;
    RefPtr<Node> first(reader.readNodeGraphFromData(bytes));
    // Has to be fetched before the second read, after which the reader answers with the manager of
    // the newer graph.
    AnimationManager* firstManager = reader.getAnimationManager();
    RefPtr<Node> second(reader.readNodeGraphFromData(bytes));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(firstManager, AnimationManager::getFromNode(first.get()));
    EXPECT_EQ(reader.getAnimationManager(), AnimationManager::getFromNode(second.get()));
    EXPECT_NE(firstManager, reader.getAnimationManager());
}

TEST_F(LayoutReaderTest, TheRootPathPrefixesNestedFilesAndPictures)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(_dir.file("pack/")));
    // The picture can also be found by its plain name on the search path. The copy in pack/ lets
    // the last check tell the prefixed path from the plain one.
    ASSERT_TRUE(files->copyFile("tiny.png", _dir.file("pack/tiny.png")));
    writeFile("pack/inner.ccbi", R"({"root": {"class": "Sprite", "image": "tiny.png"}})");
    writeFile("pack/outer.ccbi",
              R"({"root": {"class": "Node", "children": [{"class": "LayoutFile", "file": "inner.ccbi"}]}})");
    LayoutReader reader;
    // The prefix applies to names inside documents, nested ones included: "inner.ccbi" and its
    // "tiny.png" are both looked for under pack/. The name handed to the read itself is not
    // prefixed, so it spells out the folder.
    reader.setRootPath("pack/");
    RefPtr<Node> root(reader.readNodeGraphFromFile("pack/outer.ccbi"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(root->getChildren()[0]->getDumpExtra(), " image=\"pack/tiny.png\"");
}

TEST_F(LayoutReaderTest, AMissingPictureLeavesTheSpriteWithoutItAndReadsOn)
{
    LayoutReader reader;
    // The tag shows that the other properties are still applied. A picture that cannot be found is
    // no malformed document, so the reader logs nothing under its own tag; an image entry of the
    // wrong form does fail the read, as BadImage in the table below shows.
    RefPtr<Node> root(readText(reader, R"({"root": {"class": "Sprite", "image": "no_such.png", "tag": 3}})"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getTag(), 3);
    EXPECT_EQ(root->getDumpExtra(), "");
    EXPECT_EQ(logCount("LayoutReader"), 0u);
}

TEST_F(LayoutReaderTest, AnUnknownClassBuildsOnceItsLoaderIsRegistered)
{
    LayoutReader reader;
    // The same reader succeeds further down: it looks the loader up when it reads, so a class
    // registered after the reader was made counts as well.
    EXPECT_EQ(reader.readNodeGraphFromFile("unknown_class.ccbi"), nullptr);
    EXPECT_TRUE(logged("MysteryWidget"));
    // The loader decides what is built, not the name: under "MysteryWidget" this one still makes a
    // TestScreen, which the last check looks for.
    NodeLoaderLibrary::getInstance()->registerNodeLoader("MysteryWidget", TestScreenLoader::create());
    RefPtr<Node> root(reader.readNodeGraphFromFile("unknown_class.ccbi"));
    ASSERT_TRUE(root);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TestScreen*>(root->getChildren()[0]), nullptr);
}

TEST_F(LayoutReaderTest, MissingFilesGiveNoNodeAndOneLine)
{
    LayoutReader reader;
    EXPECT_EQ(reader.readNodeGraphFromFile("no_such.ccbi"), nullptr);
    // An empty name fails in the same way as a file that is not there: no node and one line.
    EXPECT_EQ(reader.readNodeGraphFromFile(""), nullptr);
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
    // Counts the lines of all tags, one for each of the two reads, so nothing beneath the reader
    // may log the same failure again.
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_TRUE(logged("no_such.ccbi"));
}

TEST_F(LayoutReaderTest, TextThatIsNotJsonGivesNoNodeAndOneReaderLine)
{
    LayoutReader reader;
    EXPECT_EQ(reader.readNodeGraphFromFile("not_json.ccbi"), nullptr);
    // Goes by tag, unlike the test above: a warning logged under another tag during the read would
    // not count here.
    EXPECT_EQ(logCount("LayoutReader"), 1u);
    EXPECT_TRUE(logged("not_json.ccbi"));
}

// One row of the malformed table: `name` becomes part of the test's name, `text` is the whole
// document, and `logPart` is a piece of the line expected in the log, such as the key at fault,
// the path of the node or the wording.
struct MalformedCase {
    std::string name;
    std::string text;
    std::string logPart;
};

// A document whose root binds a member to the owner in front of the fault, to show that a read
// that fails binds nothing: the root's own description goes on with `node`, the document with
// `document`.
std::string withMember(const std::string& node, const std::string& document = "")
{
    // `node` follows a comma and so must not be empty, or the text would fail as bad JSON before
    // reaching the intended fault. With "tag": 1.5 the root holds its class, the member and then
    // the tag. `document` goes behind the root's closing brace, and its comma is written when
    // there is something to add.
    return R"({"root": {"class": "Node", "member": {"name": "m", "target": "owner"}, )" + node + "}" +
           (document.empty() ? "" : ", " + document) + "}";
}

// Adds a timeline list to the document of withMember. The default timeline "a" lets cases that
// animate under "a" get as far as the fault in their keyframes. `timeline` is the inside of the
// list, so it may hold two objects with a comma between them, as SameName does.
std::string withTimeline(const std::string& node, const std::string& timeline = R"({"name": "a", "duration": 1})")
{
    return withMember(node, R"("timelines": [)" + timeline + "]");
}

// Joins the plain tests' fixture with a table row, so that each row runs with its own fresh
// library, temporary folder and log.
class MalformedLayoutTest : public LayoutReaderTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedLayoutTest, GivesNoNodeOneLineAndBindsNothing)
{
    // Valid JSON with a fault one level down: an anchor given as a word. The NestedMalformed row
    // reads it through a LayoutFile node.
    writeFile("deep.ccbi", R"({"root": {"class": "Node", "children": [{"class": "Sprite", "anchor": "middle"}]}})");
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    // Catches a binding that passes the owner by; without it such a member would be dropped
    // unseen.
    FallbackAssigner fallback;
    LayoutReader reader(nullptr, &fallback);
    // Drops what the set-up may have logged, so that the count below is that of the read alone.
    clearLog();
    EXPECT_EQ(readText(reader, GetParam().text, owner.get()), nullptr);
    EXPECT_EQ(logCount("LayoutReader"), 1u);
    // When the text is not found, the last log line is printed to show what came instead. back()
    // on an empty list is undefined, hence the test for it.
    EXPECT_TRUE(logged(GetParam().logPart)) << (logLines().empty() ? "" : logLines().back());
    // This carries weight for the rows made with withMember or withTimeline, whose root asks for a
    // binding to the owner. Rows written out in full, for instance for a Sprite or Label root,
    // contain no such member.
    EXPECT_TRUE(owner->members.empty());
    EXPECT_TRUE(fallback.members.empty());
    // A failed read leaves no manager in the reader either, so a caller can tell it by the node or
    // by the manager.
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
}

// UnknownTimeline uses withMember, which writes no timeline list, so "appear" refers to nothing.
// AnimatedTwice repeats a JSON key, which has to be noticed and not merged into one.
// NestedMalformed expects the nested file's name in front of the path inside that file, so that
// the line leads to the right document. NestedInItself depends on the depth limit of 16 to end the
// read.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedLayoutTest,
    ::testing::Values(
        MalformedCase{"Empty", "", "not a JSON document"},
        MalformedCase{"TrailingComma", R"({"root": {"class": "Node",}})", "not a JSON document"},
        MalformedCase{"NotAnObject", "[1, 2]", "must be a JSON object"},
        MalformedCase{"NoRoot", R"({"timelines": []})", "no \"root\""},
        MalformedCase{"RootWithoutClass", R"({"root": {"tag": 1}})", "with a \"class\""},
        MalformedCase{"UnknownClass", withMember(R"("children": [{"class": "Mystery"}])"),
                      "root/children[0] (Mystery)"},
        MalformedCase{"ChildNotAnObject", withMember(R"("children": [3])"), "root/children[0]"},
        MalformedCase{"ChildrenNotAList", withMember(R"("children": {})"), "'children' must be a list"},
        MalformedCase{"PositionWord", withMember(R"("position": "left")"), "'position' must be"},
        MalformedCase{"UnknownCorner", withMember(R"("position": {"x": 1, "y": 2, "corner": "middle"})"), "'position'"},
        MalformedCase{"UnknownUnit", withMember(R"("size": {"width": 1, "height": 2, "widthUnit": "em"})"), "'size'"},
        MalformedCase{"OpacityTooHigh", withMember(R"("opacity": 300)"), "'opacity' must be"},
        MalformedCase{"ShortColour", withMember(R"("color": [1, 2])"), "'color' must be"},
        MalformedCase{"FractionalTag", withMember(R"("tag": 1.5)"), "'tag' must be"},
        MalformedCase{"TextVisible", withMember(R"("visible": "yes")"), "'visible' must be"},
        MalformedCase{"BadImage", R"({"root": {"class": "Sprite", "image": {"file": "a.png", "frame": "b"}}})",
                      "'image'"},
        MalformedCase{"BadInsets", R"({"root": {"class": "Scale9Sprite", "insets": [1, 2]}})", "'insets'"},
        MalformedCase{"BadAlignment", R"({"root": {"class": "Label", "horizontalAlignment": "middle"}})",
                      "'horizontalAlignment'"},
        MalformedCase{"NoParticleFile", R"({"root": {"class": "ParticleSystem"}})", "'file'"},
        MalformedCase{"MissingParticleFile", R"({"root": {"class": "ParticleSystem", "file": "none.plist"}})",
                      "made no node"},
        MalformedCase{"MemberWithoutName",
                      withMember(R"("children": [{"class": "Node", "member": {"target": "owner"}}])"), "'member'"},
        MalformedCase{"MemberBadTarget", R"({"root": {"class": "Node", "member": {"name": "a", "target": "parent"}}})",
                      "'member'"},
        MalformedCase{"CustomPropertyBadType",
                      withMember(R"("customProperties": [{"name": "a", "type": "colour", "value": 1}])"),
                      "custom property"},
        MalformedCase{"CustomPropertyMismatch",
                      withMember(R"("customProperties": [{"name": "a", "type": "int", "value": 1.5}])"),
                      "custom property"},
        MalformedCase{"TimelinesNotAList", withMember(R"("tag": 1)", R"("timelines": {"a": 1})"), "must be a list"},
        MalformedCase{"TimelineWithoutName", withTimeline(R"("tag": 1)", R"({"duration": 1})"),
                      "timelines[0]: a timeline needs a \"name\""},
        MalformedCase{"NegativeDuration", withTimeline(R"("tag": 1)", R"({"name": "a", "duration": -1})"),
                      "'duration'"},
        MalformedCase{"SameName",
                      withTimeline(R"("tag": 1)", R"({"name": "a", "duration": 1}, {"name": "a", "duration": 1})"),
                      "two timelines"},
        MalformedCase{"SameId",
                      withTimeline(R"("tag": 1)",
                                   R"({"name": "a", "id": 3, "duration": 1}, {"name": "b", "id": 3, "duration": 1})"),
                      "two timelines"},
        MalformedCase{"TwoAutoPlays", withTimeline(R"("tag": 1)", R"({"name": "a", "duration": 1, "autoPlay": true},
                                                   {"name": "b", "duration": 1, "autoPlay": true})"),
                      "only one timeline"},
        MalformedCase{"CallbackWithoutName",
                      withTimeline(R"("tag": 1)", R"({"name": "a", "duration": 1, "callbacks": [{"time": 0}]})"),
                      "a callback must be"},
        MalformedCase{"SoundWithoutFile",
                      withTimeline(R"("tag": 1)", R"({"name": "a", "duration": 1, "sounds": [{"time": 0}]})"),
                      "a sound must be"},
        MalformedCase{
            "SoundBadGain",
            withTimeline(R"("tag": 1)",
                         R"({"name": "a", "duration": 1, "sounds": [{"time": 0, "file": "a.mp3", "gain": "loud"}]})"),
            "a sound must be"},
        MalformedCase{"UnknownTimeline",
                      withMember(R"("animations": {"appear": {"opacity": [{"time": 0, "value": 1}]}})"),
                      "unknown timeline \"appear\""},
        MalformedCase{"UnknownAnimatedProperty",
                      withTimeline(R"("animations": {"a": {"skew": [{"time": 0, "value": 1}]}})"),
                      "\"skew\" is not a property"},
        MalformedCase{
            "AnimatedTwice",
            withTimeline(
                R"("animations": {"a": {"opacity": [{"time": 0, "value": 1}], "opacity": [{"time": 0, "value": 2}]}})"),
            "animated twice"},
        MalformedCase{"BadKeyframeValue", withTimeline(R"("animations": {"a": {"color": [{"time": 0, "value": 7}]}})"),
                      "value of the wrong form"},
        MalformedCase{"NegativeKeyframeTime",
                      withTimeline(R"("animations": {"a": {"opacity": [{"time": -1, "value": 7}]}})"),
                      "times not below 0"},
        MalformedCase{
            "UnknownEasing",
            withTimeline(R"("animations": {"a": {"opacity": [{"time": 0, "value": 7, "easing": "wobble"}]}})"),
            "unknown easing"},
        MalformedCase{"EmptyKeyframes", withTimeline(R"("animations": {"a": {"opacity": []}})"), "must be a list"},
        MalformedCase{"NestedWithoutFile", withMember(R"("children": [{"class": "LayoutFile"}])"), "'file'"},
        MalformedCase{"NestedMissing", withMember(R"("children": [{"class": "LayoutFile", "file": "gone.ccbi"}])"),
                      "gone.ccbi does not exist"},
        MalformedCase{"NestedMalformed", withMember(R"("children": [{"class": "LayoutFile", "file": "deep.ccbi"}])"),
                      "in deep.ccbi, root/children[0] (Sprite): 'anchor' must be [x, y]"},
        MalformedCase{"NestedInItself",
                      withMember(R"("children": [{"class": "LayoutFile", "file": "self_nested.ccbi"}])"),
                      "nest deeper than 16"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

} // namespace
