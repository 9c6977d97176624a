/*
 * Takes a widget made of an edit box and a title label through its life: before setup, after the
 * long and the short setup, while text is typed, after a second setup and with its frame out of
 * reach. The fixture creates the widget but leaves setup to the test, because the design width and
 * the resource root have to be in place by then. Text enters through the widget or through
 * simulated keys on its box and is read back from the widget, while the delegate records the
 * events meant for the owner.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Debug/TestBattleEditBox.h"

#include "engine/base/Color.h"
#include "engine/render/TreeDump.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EditBox;

// Writes down what the box tells its owner.
class HeardDelegate : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidEnd(EditBox* /*box*/) override { heard.push_back("end"); }
    void editBoxReturn(EditBox* box) override { heard.push_back("return " + box->getText()); }

    // Events in the order they arrived. A return also carries the text of that moment, so one
    // comparison covers both order and content.
    std::vector<std::string> heard;
};

// The edit box's frame ships with the app; a 640 x 960 design unless a test changes it.
class TestBattleEditBoxTest : public SceneTestFixture {
protected:
    TestBattleEditBoxTest() : SceneTestFixture(testsupport::FrameDriver::kDefaultStep) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        // The box's frame is looked up under this root, so it has to be set before a test calls
        // setup.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(testsupport::packagedResourcesPath());
        setDesignWidth(640.0f);
        _widget = TestBattleEditBox::create();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use _widget
        // without checking it.
        ASSERT_NE(_widget, nullptr);
    }

    // Frame and design get the same size, so ShowAll neither scales nor leaves borders. The height
    // follows from the width: 320 gives 320 x 480.
    static void setDesignWidth(float width)
    {
        director()->setFrameSize(engine::Size(width, width * 1.5f));
        director()->setDesignResolutionSize(width, width * 1.5f, engine::ResolutionPolicy::ShowAll);
    }

    engine::RefPtr<TestBattleEditBox> _widget;
    HeardDelegate _delegate;
};

TEST_F(TestBattleEditBoxTest, BeforeSetupItHoldsNothing)
{
    // Both setters have to cope without children: they keep nothing for later and create nothing.
    _widget->setTitle("ignored");
    _widget->setBoxString("ignored");
    EXPECT_EQ(_widget->getBoxString(), "");
    EXPECT_EQ(_widget->getEditBox(), nullptr);
    EXPECT_EQ(_widget->getEditTitle(), nullptr);
    EXPECT_EQ(_widget->getChildrenCount(), 0u);
}

TEST_F(TestBattleEditBoxTest, TheFullSetupBuildsTheBoxAndTitleAsAsked)
{
    // The three numbers are the box's font size, the title's font size and the box's tag.
    _widget->setup(engine::Size(300.0f, 60.0f), 20, 18, 7, "party ids", &_delegate, EditBox::InputMode::NUMERIC,
                   EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(_widget->getContentSize(), engine::Size(300.0f, 60.0f));

    EditBox* box = _widget->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), _widget.get());
    EXPECT_EQ(box->getContentSize(), engine::Size(300.0f, 60.0f));
    // Half of the width 300 across and 0 up. The box is 60 high and centred on that point, so it
    // reaches from -30 to 30.
    EXPECT_EQ(box->getPosition(), engine::Vec2(150.0f, 0.0f));
    EXPECT_EQ(box->getBoundingBox().getMinY(), -30.0f) << "half of the box lies below the widget's origin";
    ASSERT_NE(box->getBackgroundSprite(), nullptr);
    EXPECT_EQ(box->getFontName(), "fonts/American Typewriter.ttf");
    EXPECT_EQ(box->getFontSize(), 20);
    EXPECT_EQ(box->getFontColor(), engine::Color4B(engine::Color3B::GREEN));
    EXPECT_EQ(box->getPlaceholderFontSize(), 20);
    EXPECT_EQ(box->getPlaceHolder(), "party ids");
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::NUMERIC);
    EXPECT_EQ(box->getInputFlag(), EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(box->getDelegate(), &_delegate);
    EXPECT_EQ(box->getTag(), 7);

    engine::Label* title = _widget->getEditTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "title");
    EXPECT_EQ(title->getSystemFontName(), "Helvetica-Bold");
    EXPECT_EQ(title->getSystemFontSize(), 18.0f);
    EXPECT_EQ(title->getPosition(), engine::Vec2(150.0f, 65.0f)) << "5 points above the widget's height";
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(TestBattleEditBoxTest, TheShortSetupScalesWithTheDesignWidth)
{
    struct Case {
        float designWidth;
        int fontSize;
    };
    // The font size grows in proportion to the design width: 24 x 1280 / 640 = 48 and 24 x 320 /
    // 640 = 12. The width is set before setup, which works the size out.
    for (const Case& c : {Case{640.0f, 24}, Case{1280.0f, 48}, Case{320.0f, 12}}) {
        setDesignWidth(c.designWidth);
        TestBattleEditBox* widget = TestBattleEditBox::create();
        ASSERT_NE(widget, nullptr);
        widget->setup(engine::Size(200.0f, 50.0f), &_delegate);
        ASSERT_NE(widget->getEditBox(), nullptr);
        EXPECT_EQ(widget->getEditBox()->getFontSize(), c.fontSize) << c.designWidth;
        EXPECT_EQ(widget->getEditTitle()->getSystemFontSize(), static_cast<float>(c.fontSize)) << c.designWidth;
        EXPECT_EQ(widget->getEditBox()->getTag(), 0);
        EXPECT_EQ(widget->getEditBox()->getPlaceHolder(), "Touch me!");
        EXPECT_EQ(widget->getEditBox()->getInputMode(), EditBox::InputMode::ANY);
        EXPECT_EQ(widget->getEditBox()->getReturnType(), EditBox::KeyboardReturnType::DONE);
    }
}

TEST_F(TestBattleEditBoxTest, TheOwnerReadsWhatIsTypedAndHearsTheReturnKey)
{
    auto scene = engine::Scene::create();
    director()->runWithScene(scene);
    _widget->setup(engine::Size(300.0f, 60.0f), &_delegate);
    _widget->setPosition(engine::Vec2(100.0f, 400.0f));
    scene->addChild(_widget.get());
    // A touch is delivered to nodes of the running scene, so the widget is added and a frame
    // passes before the tap.
    _driver.stepFrames(1);

    _widget->setBoxString("12");
    _widget->setTitle("enemy id");
    EXPECT_EQ(_widget->getEditTitle()->getString(), "enemy id");

    testsupport::TouchInjector touches(_driver);
    EXPECT_TRUE(touches.tap(_widget->getEditBox())) << "a tap opens the keyboard, as the host's type step does";
    EXPECT_TRUE(_widget->getEditBox()->isEditing());
    // Typing appends to the text already there: "12" and "34" give "1234". The end of editing is
    // reported before the return.
    _widget->getEditBox()->simulateTyping("34");
    _widget->getEditBox()->simulateReturn();
    EXPECT_EQ(_widget->getBoxString(), "1234");
    EXPECT_EQ(_delegate.heard, (std::vector<std::string>{"end", "return 1234"}));

    const std::string dump = engine::dumpTree(scene);
    // The leading space makes the whole type name count: " EditBox tag=" is not found in the
    // widget's own entry, although that name also ends in EditBox.
    EXPECT_NE(dump.find(" TestBattleEditBox pos="), std::string::npos) << dump;
    EXPECT_NE(dump.find(" EditBox tag="), std::string::npos) << dump;
}

TEST_F(TestBattleEditBoxTest, ASecondSetupReplacesTheFirst)
{
    _widget->setup(engine::Size(300.0f, 60.0f), &_delegate);
    _widget->setBoxString("old");
    _widget->setup(engine::Size(200.0f, 40.0f), &_delegate);
    // One box and one title; keeping the first pair would give four children. The title follows
    // the new size: 200 / 2 = 100 and 40 + 5 = 45.
    EXPECT_EQ(_widget->getChildrenCount(), 2u);
    EXPECT_EQ(_widget->getBoxString(), "");
    EXPECT_EQ(_widget->getEditTitle()->getPosition(), engine::Vec2(100.0f, 45.0f));
}

TEST_F(TestBattleEditBoxTest, WithoutItsFrameThereIsNoBoxButATitle)
{
    // The root moves to the test's own directory before setup, so the frame is not found. The log
    // capture also has to exist by then to catch the message.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(_dir.path());
    testsupport::LogCapture log;
    _widget->setup(engine::Size(300.0f, 60.0f), &_delegate);
    EXPECT_EQ(_widget->getEditBox(), nullptr);
    _widget->setBoxString("lost");
    EXPECT_EQ(_widget->getBoxString(), "");
    ASSERT_NE(_widget->getEditTitle(), nullptr);
    EXPECT_TRUE(log.contains("no edit box"));
}

} // namespace
