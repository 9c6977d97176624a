#include "engine/render/TreeDump.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/TreeDumpReader.h"

#include <gtest/gtest.h>

#include <string>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

class TreeDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::resetForTests();
        Director::getInstance()->setFrameSize(engine::Size(960, 640));
    }
    void TearDown() override { Director::resetForTests(); }

    testsupport::FrameDriver driver;
};

// A node kind with text and a field of its own, as labels and sprites add them.
class Caption : public Node {
public:
    static Caption* create(const std::string& text)
    {
        auto* caption = engine::createWithInit<Caption>();
        caption->_text = text;
        return caption;
    }
    std::string getDumpClassName() const override { return "Caption"; }
    std::string getDumpText() const override { return _text; }
    std::string getDumpExtra() const override { return " font=\"Helvetica\""; }

private:
    std::string _text;
};

TEST_F(TreeDumpTest, OneStableLinePerNodeInDrawOrder)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setName("contents");
    scene->addChild(layer, 1);
    Node* icon = Node::create();
    icon->setTag(7);
    icon->setPosition(Vec2(10.5f, -3.25f));
    icon->setContentSize(engine::Size(64, 32));
    icon->setOpacity(128);
    icon->setColor(engine::Color3B(255, 0, 10));
    icon->setScale(0.5f, -1.0f);
    icon->setRotation(-45.0f);
    icon->setVisible(false);
    layer->addChild(icon);
    layer->addChild(Caption::create("Say \"hi\"\nnow"), -1);
    engine::Action* move = icon->runAction(engine::MoveBy::create(1.0f, Vec2(1, 0)));
    move->setTag(12);
    icon->runAction(engine::RotateBy::create(1.0f, 5.0f));

    EXPECT_EQ(engine::dumpTree(scene),
              "Scene pos=(0,0) size=(960,640) visible=1 opacity=255 color=(255,255,255)\n"
              "  Layer name=\"contents\" pos=(0,0) size=(960,640) visible=1 opacity=255 color=(255,255,255)\n"
              "    Caption pos=(0,0) size=(0,0) visible=1 opacity=255 color=(255,255,255) "
              "text=\"Say \\\"hi\\\"\\nnow\" font=\"Helvetica\"\n"
              "    Node tag=7 pos=(10.5,-3.25) size=(64,32) visible=0 opacity=128 color=(255,0,10) "
              "scale=(0.5,-1) rotation=-45 actions=[12,-1]\n");
    EXPECT_EQ(engine::dumpTree(nullptr), "");
}

// A dump is printable text whatever a label holds: NUL no longer ends it, ESC and CR never reach
// a terminal, and the reader gives every text back byte for byte.
TEST_F(TreeDumpTest, EveryControlCharacterOfATextIsEscaped)
{
    const std::string text("a\0b\rc\x1B[2J\x01\x7F\xC3\xA9\"\\\n\t", 17);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(Caption::create(text));
    scene->addChild(Caption::create("after"));

    const std::string dump = engine::dumpTree(scene);
    EXPECT_NE(dump.find(R"(text="a\x00b\rc\x1B[2J\x01\x7F)"
                        "\xC3\xA9"
                        R"(\"\\\n\t")"),
              std::string::npos)
        << dump;
    for (char c : dump) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte != 0x7F)) << "byte " << static_cast<int>(byte);
    }
    testsupport::DumpTree read(dump);
    ASSERT_EQ(read.nodes().size(), 3u);
    EXPECT_EQ(read.nodes()[1].field("text"), text);
    EXPECT_EQ(read.nodes()[2].field("text"), "after") << "nothing is cut";
}

std::string maskSecret(const std::string& text)
{
    std::string masked = text;
    for (std::size_t at = masked.find("secret"); at != std::string::npos; at = masked.find("secret")) {
        masked.replace(at, 6, "*");
    }
    return masked;
}

TEST_F(TreeDumpTest, TextsGoThroughTheMaskTheGameSets)
{
    engine::Scene* scene = engine::Scene::create();
    Caption* caption = Caption::create("id secret\x1B");
    caption->setName("secret");
    scene->addChild(caption);
    engine::DumpText::setTextMask(&maskSecret);
    const std::string masked = engine::dumpTree(scene);
    engine::DumpText::setTextMask(nullptr);
    EXPECT_EQ(masked.find("secret"), std::string::npos) << masked;
    EXPECT_NE(masked.find(R"(text="id *\x1B")"), std::string::npos) << masked;
    EXPECT_NE(engine::dumpTree(scene).find("secret"), std::string::npos);
}

TEST_F(TreeDumpTest, ALayoutRootShowsItsRunningTimeline)
{
    engine::Scene* scene = engine::Scene::create();
    Node* root = Node::create();
    scene->addChild(root);
    std::vector<engine::AnimationSequence> sequences;
    sequences.emplace_back("intro", 0, 0.5f, engine::AnimationSequence::NO_SEQUENCE);
    engine::RefPtr<engine::AnimationManager> timelines(
        new engine::AnimationManager(root, std::move(sequences), engine::AnimationSequence::NO_SEQUENCE));
    timelines->release();
    root->addComponent(timelines.get());
    Director::getInstance()->runWithScene(scene);
    driver.stepFrames(1);
    const std::string idle = "  Node pos=(0,0) size=(0,0) visible=1 opacity=255 color=(255,255,255)\n";
    EXPECT_NE(engine::dumpTree(scene).find(idle), std::string::npos) << engine::dumpTree(scene);

    timelines->runAnimationsForSequenceNamed("intro");
    EXPECT_NE(engine::dumpTree(scene).find("  Node pos=(0,0) size=(0,0) visible=1 opacity=255 color=(255,255,255) "
                                           "timeline=\"intro\"\n"),
              std::string::npos)
        << engine::dumpTree(scene);
    // Ended, it is no longer shown.
    driver.stepFrames(40);
    EXPECT_NE(engine::dumpTree(scene).find(idle), std::string::npos) << engine::dumpTree(scene);
}

class DrawCounter : public Node {
public:
    static DrawCounter* create() { return engine::createWithInit<DrawCounter>(); }
    void draw(engine::NullRenderer& renderer, const engine::AffineTransform& transform) override
    {
        Node::draw(renderer, transform);
        world = transform;
        ++draws;
    }
    int draws = 0;
    engine::AffineTransform world;
};

TEST_F(TreeDumpTest, TheNullRendererVisitsVisibleNodesEveryFrame)
{
    engine::Scene* scene = engine::Scene::create();
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 0));
    scene->addChild(parent);
    DrawCounter* shown = DrawCounter::create();
    shown->setPosition(Vec2(5, 5));
    parent->addChild(shown);
    DrawCounter* hidden = DrawCounter::create();
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    hiddenParent->addChild(hidden);
    scene->addChild(hiddenParent);
    DrawCounter* below = DrawCounter::create();
    parent->addChild(below, -1);

    Director::getInstance()->runWithScene(scene);
    driver.stepFrames(3);
    EXPECT_EQ(shown->draws, 3);
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_EQ(shown->world.apply(Vec2(0, 0)), Vec2(105, 5));
    engine::NullRenderer* renderer = Director::getInstance()->getRenderer();
    // The scene, the parent and its two children.
    EXPECT_EQ(renderer->getDrawCount(), 4u);
    EXPECT_EQ(renderer->getLastDrawn(), shown);
    EXPECT_EQ(renderer->getFrameCount(), 3u);
}

} // namespace
