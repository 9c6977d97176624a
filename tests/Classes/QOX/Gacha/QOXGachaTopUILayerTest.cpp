/*
 * Drives one gacha top layer, read from its real layout, through its public updaters and through
 * simulated touches, and checks what ends up in the node tree. The fixture builds a fresh scene,
 * layer, observer and audio recorder for each test. Updaters are judged by the state of the nodes
 * they change, touches by the banner index or by the strings the observer collects, and sounds by
 * the recorded audio calls. Slides, fades and taps need time to pass, so the tests step frames by
 * hand before they look. Several tests run a table of cases on the same layer, so state left by
 * one case is also what the next one starts from.
 */
#include "QOX/Gacha/QOXGachaTopUILayer.h"

#include "Core/Widget/KWRichText.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/Gacha/QOXGachaTopBannerNode.h"
#include "QOX/Gacha/QOXGachaTopUILayerObserver.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"
#include "support/AudioRecording.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"
#include "support/NodeSearch.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Pictures of the sample pack, by their size.
constexpr const char* kWide600 = "phtml/sp/image/com/page_menu_bg.png";  // 600 x 720
constexpr const char* kWide640 = "phtml/img/qox/incentive/belt.png";     // 640 x 60
constexpr const char* kButton160 = "phtml/sp/image/com/blue-s-btn.png";  // 160 x 60
constexpr const char* kButton100 = "phtml/sp/image/com/btn-gacha.png";   // 100 x 100
constexpr const char* kBanner = "phtml/sp/image/banner/no-image.png";
constexpr const char* kMissing = "phtml/img/qox/gacha/not-in-the-pack.png";
// Apart from the leading "../" this is the path of kButton160, a picture that does load, so it is
// the way out of the root that gets it refused and not the picture itself.
constexpr const char* kRefused = "../phtml/sp/image/com/blue-s-btn.png";

// Turns each callback into one string, in the order of arrival. Tests compare the whole vector, so
// a repeated, extra or misdirected call fails just as a lost one does.
class RecordingObserver : public QOXGachaTopUILayerObserver {
public:
    void selectedDetailButton(QOXGachaTopUILayer* /*layer*/) override { calls.push_back("detail"); }
    void selectedRateButton(QOXGachaTopUILayer* /*layer*/) override { calls.push_back("rate"); }
    void selectedFriendButton(QOXGachaTopUILayer* /*layer*/) override { calls.push_back("friend"); }
    void selectedFriendMateButton(QOXGachaTopUILayer* /*layer*/) override { calls.push_back("friend mate"); }
    void selectedExchangeButton(QOXGachaTopUILayer* /*layer*/) override { calls.push_back("exchange"); }
    // The tag tells which draw button was pressed: the button with tag 3 gives "exec 3". A null
    // button is recorded as "exec -1", so it shows up as a failed comparison instead of a crash.
    void selectedExecButton(engine::ControlButton* button) override
    {
        calls.push_back("exec " + std::to_string(button != nullptr ? button->getTag() : -1));
    }

    // Not cleared between steps of a test, so expected lists have to grow along with it.
    std::vector<std::string> calls;
};

// The layer read from its layout on a running 640 x 960 scene, with the server half of the pack
// (layouts, pictures, fonts and the sound mapping) on the search paths, frames at 1/60 s, fingers
// through the real dispatcher and sounds recorded. Only warnings and errors are logged.
class QOXGachaTopUILayerTest : public testsupport::EngineTestFixture {
protected:
    // The Warning threshold is what gives warnings() its meaning: with a lower one, ordinary log
    // lines would be counted too and the exact counts would break.
    QOXGachaTopUILayerTest()
        : EngineTestFixture(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning)
    {
    }

    std::vector<std::string> searchPaths() const override { return {testsupport::serverResourcesPath()}; }

    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so that the director, scene and
        // layer are used only while its set-up is in force.
        EngineTestFixture::SetUp();
        engine::Director* director = engine::Director::getInstance();
        // Frame and design size are equal, which makes the scale 1: a touch at (420, 420) is the
        // same point on the screen and in the scene, and the coordinates in the tests need no
        // conversion.
        director->setFrameSize(engine::Size(640.0f, 960.0f));
        director->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        _scene = engine::Scene::create();
        director->runWithScene(_scene);
        // Recording starts before the layer exists, so a sound played while it is being created
        // would be caught as well.
        _audio = testsupport::recordAudio();
        _layer = QOXGachaTopUILayer::createFromCcbi();
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use
        // _layer without checking it again. TearDown still runs, and there resetting an empty
        // pointer does no harm.
        ASSERT_TRUE(_layer);
        _layer->setObserver(&_observer);
        _scene->addChild(_layer.get());
        _driver.stepFrames(1);
    }

    void TearDown() override
    {
        // Gives up the fixture's reference while the engine is still up. Left to the destructor,
        // it would be released only after the base TearDown. _observer is also declared after
        // _layer and so is destroyed before it.
        _layer.reset();
        testsupport::stopRecordingAudio();
        EngineTestFixture::TearDown();
    }

    // The picture a sprite shows, from "phtml/" on; "(hidden)" for a hidden sprite.
    static std::string shown(const engine::Sprite* sprite)
    {
        // The order of the checks matters: a hidden sprite may still hold its last texture, and it
        // has to read as "(hidden)" whatever that texture is.
        if (sprite == nullptr) {
            return "(none)";
        }
        if (!sprite->isVisible()) {
            return "(hidden)";
        }
        if (sprite->getTexture() == nullptr) {
            return "(no picture)";
        }
        const std::string& path = sprite->getTexture()->getPath();
        // Cuts off the search path in front, so the result can be compared with the constants
        // above: a root followed by "phtml/img/qox/incentive/belt.png" gives just that last part.
        // A path without "phtml/" comes back whole, which makes a failure readable.
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }

    // The rich text keeps its labels among its protected children, so getChildren() is not the
    // place to look. Their order is kept, because a caller joins the strings to get the full text
    // back.
    static std::vector<engine::Label*> labelsOf(KWRichText* text)
    {
        std::vector<engine::Label*> labels;
        for (const engine::RefPtr<engine::Node>& node : text->getProtectedChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(node.get())) {
                labels.push_back(label);
            }
        }
        return labels;
    }

    // Three banners with the second shown, and the slide settled.
    void threeBanners()
    {
        // The index counts from 1, so 2 is the middle banner and leaves room for a step either
        // way. The flick test calls this again for each case, which is why sliding is switched
        // back on here. The half second, 30 frames, lets the carousel come to rest before an index
        // is read.
        _layer->updateBannerNode({kBanner, kBanner, kBanner}, 2);
        _layer->updateSlideEnabled(true);
        _driver.stepSeconds(0.5);
    }

    int bannerIndex() const { return _layer->getBannerNode()->getIndex(); }

    // The layer's own children that are the added-medal frame.
    std::vector<engine::Scale9Sprite*> medalFrames() const
    {
        // Looks at direct children only and tells them by type. A Scale9Sprite that the layout
        // placed directly under the layer would therefore be counted as a notice too.
        std::vector<engine::Scale9Sprite*> frames;
        for (engine::Node* child : _layer->getChildren()) {
            if (auto* frame = dynamic_cast<engine::Scale9Sprite*>(child)) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    // Counts the lines logged since the last clearLog(), errors included. A test that wants the
    // count of a single step has to clear the log just before it.
    int warnings() const { return static_cast<int>(logCount()); }

    engine::Scene* _scene = nullptr;
    testsupport::FrameDriver _driver;
    // Built from _driver, so it must stay declared below it: members are initialised in the order
    // of their declaration.
    testsupport::TouchInjector _fingers{_driver};
    engine::NullAudioBackend* _audio = nullptr;
    engine::RefPtr<QOXGachaTopUILayer> _layer;
    RecordingObserver _observer;
};

// A member that the layout does not bind stays null. All of them are checked before the test ends,
// so one run lists every name that failed to bind.
TEST_F(QOXGachaTopUILayerTest, TheLayoutBindsEveryMemberAndTheCarousel)
{
    std::vector<engine::Node*> members = {
        _layer->getNameLabel(),        _layer->getFriendPointNumLabel(), _layer->getCoinNumLabel(),
        _layer->getHeaderMedalNumLabel(), _layer->getExchangeMedalNumLabel(), _layer->getBgSprite(),
        _layer->getNaviSprite(),       _layer->getMainSprite(),          _layer->getNameSprite(),
        _layer->getBalloonSprite(),    _layer->getPlateSprite(),         _layer->getExchangeUnitSprite(),
        _layer->getHeaderNode(),       _layer->getNaviTextNode(),        _layer->getFlickNode(),
        _layer->getExecButtonNode(),   _layer->getRateButton(),          _layer->getDetailButton(),
        _layer->getFriendButton(),     _layer->getFriendMateButton(),    _layer->getPrevButton(),
        _layer->getNextButton(),       _layer->getBannerNode()};
    // The number in the message is the place in the list above, counted from 0 in reading order:
    // member 5 is the background sprite and member 15 the node of the draw buttons.
    for (std::size_t k = 0; k < members.size(); ++k) {
        EXPECT_NE(members[k], nullptr) << "member " << k;
    }
    EXPECT_EQ(_layer->getContentSize(), engine::Size(640.0f, 960.0f));
    // The carousel's own members bind to the carousel, not to this layer.
    ASSERT_NE(_layer->getBannerNode(), nullptr);
    EXPECT_NE(_layer->getBannerNode()->getScrollView(), nullptr);
    // Layer and carousel both have a previous button. Equal pointers here would mean that one of
    // the two bindings had caught the other's button.
    EXPECT_NE(_layer->getBannerNode()->getPrevButton(), _layer->getPrevButton());
    // The log has not been cleared since the layer was read, so a warning raised during binding
    // counts here, and its text is printed with the failure.
    EXPECT_EQ(warnings(), 0) << testing::PrintToString(logLines());
}

TEST_F(QOXGachaTopUILayerTest, AnEmptyTextHidesALabelAndALaterOneShowsItAgain)
{
    using Update = void (QOXGachaTopUILayer::*)(const std::string&);
    // Pairs each updater with the getter of the label it should change, so a crossed pair fails on
    // the text. The medal count in the header is not in the table because its updater takes two
    // texts; it has a test of its own.
    const std::vector<std::pair<Update, engine::Label* (QOXGachaTopUILayer::*)() const>> labels = {
        {&QOXGachaTopUILayer::updateNameLabel, &QOXGachaTopUILayer::getNameLabel},
        {&QOXGachaTopUILayer::updateCoinNumLabel, &QOXGachaTopUILayer::getCoinNumLabel},
        {&QOXGachaTopUILayer::updateFriendPointNumLabel, &QOXGachaTopUILayer::getFriendPointNumLabel},
        {&QOXGachaTopUILayer::updateExchangeMedalNumLabel, &QOXGachaTopUILayer::getExchangeMedalNumLabel},
    };
    for (std::size_t k = 0; k < labels.size(); ++k) {
        auto [update, get] = labels[k];
        engine::Label* label = (_layer.get()->*get)();
        ASSERT_NE(label, nullptr);
        (_layer.get()->*update)("1,200");
        EXPECT_TRUE(label->isVisible()) << k;
        EXPECT_EQ(label->getString(), "1,200") << k;
        (_layer.get()->*update)("");
        EXPECT_FALSE(label->isVisible()) << k;
        (_layer.get()->*update)("35");
        // The third step is needed because hiding alone could be one-way: the label has to come
        // back, and with the new text instead of "1,200".
        EXPECT_TRUE(label->isVisible()) << k;
        EXPECT_EQ(label->getString(), "35") << k;
    }
}

TEST_F(QOXGachaTopUILayerTest, APictureShowsASpriteAtItsSizeAndNoneOrABadNameHidesIt)
{
    using Update = void (QOXGachaTopUILayer::*)(const std::string&);
    // The sprites share one rule, so one loop runs them all; k in a message is the row of this
    // table, from 0.
    const std::vector<std::pair<Update, engine::Sprite* (QOXGachaTopUILayer::*)() const>> sprites = {
        {&QOXGachaTopUILayer::updateBgSprite, &QOXGachaTopUILayer::getBgSprite},
        {&QOXGachaTopUILayer::updateNaviSprite, &QOXGachaTopUILayer::getNaviSprite},
        {&QOXGachaTopUILayer::updateMainSprite, &QOXGachaTopUILayer::getMainSprite},
        {&QOXGachaTopUILayer::updateNameSprite, &QOXGachaTopUILayer::getNameSprite},
        {&QOXGachaTopUILayer::updateBalloonSprite, &QOXGachaTopUILayer::getBalloonSprite},
        {&QOXGachaTopUILayer::updatePlateSprite, &QOXGachaTopUILayer::getPlateSprite},
        {&QOXGachaTopUILayer::updateExchangeUnitSprite, &QOXGachaTopUILayer::getExchangeUnitSprite},
    };
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        auto [update, get] = sprites[k];
        engine::Sprite* sprite = (_layer.get()->*get)();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(shown(sprite), "(hidden)") << "the layout's sprite " << k << " waits for a picture";
        (_layer.get()->*update)(kWide600);
        EXPECT_EQ(shown(sprite), kWide600) << k;
        // The size must be that of the picture and not the one given in the layout. The second
        // picture, 640 x 60, differs in both directions, so a size kept from the first would be
        // noticed.
        EXPECT_EQ(sprite->getContentSize(), engine::Size(600.0f, 720.0f)) << k;
        (_layer.get()->*update)("");
        EXPECT_EQ(shown(sprite), "(hidden)") << k;
        (_layer.get()->*update)(kWide640);
        EXPECT_EQ(shown(sprite), kWide640) << k;
        EXPECT_EQ(sprite->getContentSize(), engine::Size(640.0f, 60.0f)) << k;

        // A name found nowhere, and a refused one, each count as none, with one warning.
        for (const char* bad : {kMissing, kRefused}) {
            // Cleared for each bad name, so the count covers just the two calls that follow. The
            // good picture comes first to make the sprite visible again; otherwise "(hidden)"
            // could be left over from the step before. It adds no warning, so the single one
            // belongs to the bad name.
            clearLog();
            (_layer.get()->*update)(kWide600);
            (_layer.get()->*update)(bad);
            EXPECT_EQ(shown(sprite), "(hidden)") << k << " " << bad;
            EXPECT_EQ(warnings(), 1) << k << " " << bad << testing::PrintToString(logLines());
        }
    }
}

// Gives the four buttons one calling form: picture and badge text go in, and the wrappers for
// buttons without a badge drop the second one. The badged flag says which outcome to expect.
struct ButtonCase {
    const char* name;
    std::function<void(QOXGachaTopUILayer&, const std::string&, const std::string&)> update;
    std::function<engine::ControlButton*(QOXGachaTopUILayer&)> button;
    bool badged;
};

std::vector<ButtonCase> buttonCases()
{
    return {
        {"friend", [](QOXGachaTopUILayer& l, const std::string& i, const std::string& b) { l.updateFriendButton(i, b); },
         [](QOXGachaTopUILayer& l) { return l.getFriendButton(); }, true},
        {"friend mate",
         [](QOXGachaTopUILayer& l, const std::string& i, const std::string& b) { l.updateFriendMateButton(i, b); },
         [](QOXGachaTopUILayer& l) { return l.getFriendMateButton(); }, true},
        {"rate", [](QOXGachaTopUILayer& l, const std::string& i, const std::string&) { l.updateRateButton(i); },
         [](QOXGachaTopUILayer& l) { return l.getRateButton(); }, false},
        {"detail", [](QOXGachaTopUILayer& l, const std::string& i, const std::string&) { l.updateDetailButton(i); },
         [](QOXGachaTopUILayer& l) { return l.getDetailButton(); }, false},
    };
}

TEST_F(QOXGachaTopUILayerTest, AButtonTakesItsPictureAtItsOwnSizeWithOneBadgeNearItsTopRightCorner)
{
    for (const ButtonCase& test : buttonCases()) {
        engine::ControlButton* button = test.button(*_layer);
        ASSERT_NE(button, nullptr) << test.name;
        test.update(*_layer, kButton160, "3");
        EXPECT_TRUE(button->isVisible()) << test.name;
        EXPECT_EQ(button->getPreferredSize(), engine::Size(160.0f, 60.0f)) << test.name;
        for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED}) {
            ASSERT_NE(button->getBackgroundSpriteForState(state), nullptr) << test.name;
            // The two states have separate background sprites, so a picture set for the normal
            // state alone would show the old one, or none, while the button is pressed.
            EXPECT_EQ(button->getBackgroundSpriteForState(state)->getOriginalSize(), engine::Size(160.0f, 60.0f));
        }
        // Held by a counted reference because its address is compared after the next update. If
        // the badge were freed and made anew, the new one could land at the same address and pass
        // for the old one.
        engine::RefPtr<QOXBadgeCircle> badge(
            dynamic_cast<QOXBadgeCircle*>(button->getChildByTag(QOXGachaTopUILayer::kBadgeTag)));
        if (!test.badged) {
            EXPECT_EQ(badge, nullptr) << test.name;
        } else {
            ASSERT_NE(badge, nullptr) << test.name;
            EXPECT_TRUE(badge->isVisible());
            EXPECT_TRUE(badge->isValidImage());
            EXPECT_EQ(badge->getLabel()->getString(), "3");
            // The badge sits 10 points in from the right and top edges: 160 - 10 = 150 and 60 - 10
            // = 50. With the 100 x 100 picture further down this becomes (90, 90).
            EXPECT_EQ(badge->getPosition(), engine::Vec2(150.0f, 50.0f));

            // Another picture and count: the same badge, its new text, placed by the new size.
            test.update(*_layer, kButton100, "12");
            EXPECT_EQ(button->getPreferredSize(), engine::Size(100.0f, 100.0f));
            EXPECT_EQ(button->getChildByTag(QOXGachaTopUILayer::kBadgeTag), badge.get()) << test.name;
            // Finding a child by its tag yields one node even when several carry it, so the
            // children are counted to show that no second badge was added.
            int badges = 0;
            for (engine::Node* child : button->getChildren()) {
                badges += child->getTag() == QOXGachaTopUILayer::kBadgeTag ? 1 : 0;
            }
            EXPECT_EQ(badges, 1) << test.name;
            EXPECT_EQ(badge->getLabel()->getString(), "12");
            EXPECT_EQ(badge->getPosition(), engine::Vec2(90.0f, 90.0f));

            // Nothing waiting any more: no stale count.
            test.update(*_layer, kButton100, "");
            EXPECT_TRUE(button->isVisible());
            // An empty count hides the badge but leaves the button alone; only the picture decides
            // whether the button shows.
            EXPECT_FALSE(badge->isVisible()) << test.name;
        }
        // No picture, or one that is refused or found nowhere: the button goes.
        for (const char* image : {"", kMissing, kRefused}) {
            // Makes the button visible again before each bad picture, so that the hidden state
            // checked below is caused by that picture and not by the one before.
            test.update(*_layer, kButton160, "1");
            test.update(*_layer, image, "1");
            EXPECT_FALSE(button->isVisible()) << test.name << " " << image;
        }
        test.update(*_layer, kButton160, "");
        EXPECT_TRUE(button->isVisible()) << test.name;
    }
}

struct ExecCase {
    const char* mainPicture;
    // Keyed by button tag. The map iterates in key order, so buttons are expected from the lowest
    // tag up, and tags may have gaps, as with 2 and 5.
    std::map<int, std::string> paths;
    std::vector<std::pair<int, float>> buttons;  // tag and x, in the node's order
    // Half the distance between the first and last share, to the left. Three buttons on 600 points
    // have shares of 200 and the row stands at -200; two on 640 have shares of 320 and it stands
    // at -160; a single button stays at 0.
    float nodeX;
};

TEST_F(QOXGachaTopUILayerTest, TheDrawButtonsShareTheMainPicturesWidthAndTheRowIsCentred)
{
    const std::vector<ExecCase> cases = {
        {kWide600, {{1, kButton160}, {2, kButton160}, {3, kButton100}}, {{1, 0.0f}, {2, 200.0f}, {3, 400.0f}}, -200.0f},
        {kWide600, {{1, kButton160}}, {{1, 0.0f}}, 0.0f},
        {kWide600, {{1, kButton160}, {2, kButton160}}, {{1, 0.0f}, {2, 300.0f}}, -150.0f},
        {kWide640, {{2, kButton160}, {5, kButton100}}, {{2, 0.0f}, {5, 320.0f}}, -160.0f},
        // Pictures that do not load are left out; the others keep the shares of all.
        {kWide600, {{1, kButton160}, {2, kMissing}, {3, kButton160}}, {{1, 0.0f}, {3, 200.0f}}, -200.0f},
        {kWide600, {{1, kRefused}, {2, ""}}, {}, -150.0f},
        {kWide600, {}, {}, 0.0f},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const ExecCase& test = cases[k];
        // Must come before the row is built, because the shares are taken from the width of the
        // main picture shown at that moment.
        _layer->updateMainSprite(test.mainPicture);
        _layer->updateExecButtonNode(test.paths);
        engine::Node* row = _layer->getExecButtonNode();
        std::vector<std::pair<int, float>> buttons;
        for (engine::Node* child : row->getChildren()) {
            ASSERT_NE(dynamic_cast<engine::ControlButton*>(child), nullptr) << k;
            EXPECT_EQ(child->getPositionY(), 0.0f) << k;
            buttons.emplace_back(child->getTag(), child->getPositionX());
        }
        EXPECT_EQ(buttons, test.buttons) << "case " << k;
        EXPECT_FLOAT_EQ(row->getPositionX(), test.nodeX) << "case " << k;
    }
}

TEST_F(QOXGachaTopUILayerTest, ADrawButtonTellsTheObserverWhichButtonItIs)
{
    _layer->updateMainSprite(kWide600);
    _layer->updateExecButtonNode({{1, kButton160}, {3, kButton160}});
    // Keeps button 3 alive past the replacement of the row, so that its parent can still be read
    // at the end to show it was detached.
    engine::RefPtr<engine::Node> second(_layer->getExecButtonNode()->getChildByTag(3));
    ASSERT_TRUE(second);
    ASSERT_TRUE(_fingers.tap(second.get()));
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"exec 3"}));

    ASSERT_TRUE(_fingers.tap(_layer->getExecButtonNode()->getChildByTag(1)));
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"exec 3", "exec 1"}));

    // A new row replaces the old one.
    _layer->updateExecButtonNode({{2, kButton100}});
    EXPECT_EQ(_layer->getExecButtonNode()->getChildrenCount(), 1u);
    EXPECT_EQ(second->getParent(), nullptr);
}

// One drag from a start to an end point over the given seconds, with the state of sliding during
// it and the banner index expected afterwards, starting from 2.
struct FlickCase {
    const char* name;
    engine::Vec2 from;
    engine::Vec2 to;
    double seconds;
    bool enabled;
    int index;
};

// A flick needs sideways distance and speed. 120 points in 0.1 s count, the same 120 in 0.5 s or
// only 30 in 0.1 s do not. Moving left goes on to the next banner and moving right goes back. Only
// the start has to lie in the area: the drag that ends at y 700 counts, even though it climbs 160
// points for its 120 sideways.
TEST_F(QOXGachaTopUILayerTest, AQuickFlickOverTheFlickAreaChangesTheGachaWhileSlidingIsOn)
{
    // The flick area covers x 0 to 640 and y 230 to 550 of the screen.
    const std::vector<FlickCase> cases = {
        {"quick left flick", {420, 420}, {300, 420}, 0.1, true, 3},
        {"quick right flick", {300, 420}, {420, 420}, 0.1, true, 1},
        {"slow left drag", {420, 420}, {300, 420}, 0.5, true, 2},
        {"too short", {420, 420}, {390, 420}, 0.1, true, 2},
        {"vertical flick", {320, 300}, {320, 500}, 0.1, true, 2},
        {"starting in the header", {420, 900}, {300, 900}, 0.1, true, 2},
        {"starting below the area", {420, 200}, {300, 200}, 0.1, true, 2},
        {"ending outside the area", {420, 540}, {300, 700}, 0.1, true, 3},
        {"sliding off", {420, 420}, {300, 420}, 0.1, false, 2},
    };
    for (const FlickCase& test : cases) {
        threeBanners();
        ASSERT_EQ(bannerIndex(), 2) << test.name;
        // Has to follow threeBanners(), which turns sliding on; the other way round the "sliding
        // off" case would run with it on.
        _layer->updateSlideEnabled(test.enabled);
        _fingers.drag(test.from, test.to, test.seconds);
        _driver.stepSeconds(0.5);
        EXPECT_EQ(bannerIndex(), test.index) << test.name;
    }
}

TEST_F(QOXGachaTopUILayerTest, SlidingOffHidesAndStopsThePreviousAndNextButtons)
{
    threeBanners();
    // Starting with false shows the change from the on state that threeBanners() leaves, and the
    // later values show that it can be switched back and off again.
    for (bool enabled : {false, true, false}) {
        _layer->updateSlideEnabled(enabled);
        EXPECT_EQ(_layer->isSlideEnabled(), enabled);
        for (engine::ControlButton* button : {_layer->getPrevButton(), _layer->getNextButton()}) {
            EXPECT_EQ(button->isVisible(), enabled);
            EXPECT_EQ(button->isEnabled(), enabled);
        }
    }
}

TEST_F(QOXGachaTopUILayerTest, ThePreviousAndNextButtonsSlideTheCarousel)
{
    // From banner 2 one step on gives 3, two steps back give 1, and slideBanner(3) then jumps over
    // the middle one. Each step waits half a second so that no tap falls into a running slide.
    threeBanners();
    ASSERT_TRUE(_fingers.tap(_layer->getNextButton()));
    _driver.stepSeconds(0.5);
    EXPECT_EQ(bannerIndex(), 3);
    ASSERT_TRUE(_fingers.tap(_layer->getPrevButton()));
    _driver.stepSeconds(0.5);
    ASSERT_TRUE(_fingers.tap(_layer->getPrevButton()));
    _driver.stepSeconds(0.5);
    EXPECT_EQ(bannerIndex(), 1);
    _layer->slideBanner(3);
    _driver.stepSeconds(0.5);
    EXPECT_EQ(bannerIndex(), 3);
}

TEST_F(QOXGachaTopUILayerTest, EveryButtonOfTheLayoutReachesItsObserverHandler)
{
    // This button is found by its title, "Exchange", so a new title in the layout has to be
    // matched here. If nothing is found, the reference is empty and the next line stops the test.
    engine::RefPtr<engine::Node> exchange(testsupport::findNode(_layer.get(), [](engine::Node* node) {
        auto* button = dynamic_cast<engine::ControlButton*>(node);
        return button != nullptr && button->getCurrentTitle() == "Exchange";
    }));
    ASSERT_TRUE(exchange);
    const std::vector<std::pair<engine::Node*, std::string>> buttons = {
        {_layer->getDetailButton(), "detail"},           {_layer->getRateButton(), "rate"},
        {_layer->getFriendButton(), "friend"},           {_layer->getFriendMateButton(), "friend mate"},
        {exchange.get(), "exchange"},
    };
    std::vector<std::string> expected;
    for (const auto& [button, call] : buttons) {
        ASSERT_TRUE(_fingers.tap(button)) << call;
        expected.push_back(call);
        EXPECT_EQ(_observer.calls, expected);
    }

    // Without an observer the buttons reach no one.
    _layer->setObserver(nullptr);
    for (const auto& [button, call] : buttons) {
        ASSERT_TRUE(_fingers.tap(button)) << call;
    }
    EXPECT_EQ(_observer.calls, expected);
    EXPECT_EQ(warnings(), 0) << testing::PrintToString(logLines());
}

TEST_F(QOXGachaTopUILayerTest, TheAddedMedalsLabelIsMadeOnceAndFollowsTheCount)
{
    engine::Label* count = _layer->getHeaderMedalNumLabel();
    ASSERT_NE(count, nullptr);
    engine::Node* holder = count->getParent();
    ASSERT_NE(holder, nullptr);
    // Searches afresh on each call, since an update may remove or replace the label. The added
    // label is looked for beside the count, under the same parent. A node with the right tag but
    // another type is kept as null and fails the check for null below.
    auto addedLabels = [holder] {
        std::vector<engine::Label*> found;
        for (engine::Node* child : holder->getChildren()) {
            if (child->getTag() == QOXGachaTopUILayer::kAddedMedalLabelTag) {
                found.push_back(dynamic_cast<engine::Label*>(child));
            }
        }
        return found;
    };

    _layer->updateHeaderMedalNumLabel("120", "");
    EXPECT_EQ(count->getString(), "120");
    EXPECT_EQ(count->getPosition(), engine::Vec2::ZERO);
    EXPECT_TRUE(addedLabels().empty());

    // Long, short and long again: a position worked out once from the first text would no longer
    // fit the width of "+5" or "+1,000".
    for (const char* added : {"+30", "+5", "+1,000"}) {
        _layer->updateHeaderMedalNumLabel("150", added);
        const std::vector<engine::Label*> labels = addedLabels();
        ASSERT_EQ(labels.size(), 1u) << added;
        engine::Label* label = labels.front();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), added);
        EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 165, 0, 255));
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
        EXPECT_EQ(label->getSystemFontName(), count->getSystemFontName());
        EXPECT_EQ(label->getSystemFontSize(), count->getSystemFontSize());
        const float width = label->getContentSize().width;
        EXPECT_GT(width, 0.0f);
        // The count moves left by the width of the added text. The label starts at that same point
        // and is anchored at its left edge, so it fills the space from there back to 0, where the
        // count stood alone.
        EXPECT_EQ(count->getPosition(), engine::Vec2(-width, 0.0f)) << added;
        EXPECT_EQ(label->getPosition(), engine::Vec2(-width, 0.0f)) << added;
        EXPECT_EQ(count->getString(), "150");
    }

    _layer->updateHeaderMedalNumLabel("151", "");
    EXPECT_TRUE(addedLabels().empty());
    EXPECT_EQ(count->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(count->getString(), "151");

    // An empty count hides the count, and the added text still follows where it would be.
    _layer->updateHeaderMedalNumLabel("", "+2");
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(addedLabels().size(), 1u);
}

TEST_F(QOXGachaTopUILayerTest, TheAddedMedalNoticeRisesWhileItFadesInAndOutWithItsSound)
{
    _layer->playAddMedalEffect("");
    EXPECT_TRUE(medalFrames().empty());
    EXPECT_EQ(testsupport::audioCalls(_audio, "playEffect").size(), 0u);

    _layer->playAddMedalEffect("x 30");
    std::vector<engine::Scale9Sprite*> frames = medalFrames();
    ASSERT_EQ(frames.size(), 1u);
    // Keeps the frame alive after the layer lets go of it, because the loop below ends on its
    // missing parent and its last position is read after that.
    engine::RefPtr<engine::Scale9Sprite> frame(frames.front());
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", "se_get_medal"), 1);
    EXPECT_EQ(warnings(), 0) << testing::PrintToString(logLines());

    // The medal at 0.7 and the text beside it, in a frame 10 points larger.
    engine::Sprite* icon = nullptr;
    engine::Label* text = nullptr;
    for (engine::Node* child : frame->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            text = label;
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            icon = sprite;
        }
    }
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "x 30");
    EXPECT_TRUE(text->isBMFont());
    EXPECT_FLOAT_EQ(text->getSystemFontSize(), 42.0f);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.7f);
    const float iconWidth = 60.0f * 0.7f;
    const engine::Size size = frame->getPreferredSize();
    // With the picture 60 points wide, the medal takes 60 * 0.7 = 42 and its centre is at 21; the
    // text starts at 42. The 10 extra points of width therefore lie to the right of the text,
    // while those of the height, 42 + 10 = 52, are split evenly above and below.
    EXPECT_FLOAT_EQ(size.width, iconWidth + text->getContentSize().width + 10.0f);
    EXPECT_FLOAT_EQ(size.height, 60.0f * 0.7f + 10.0f);
    EXPECT_EQ(icon->getPosition(), engine::Vec2(iconWidth / 2.0f, size.height / 2.0f));
    EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_EQ(text->getPosition(), engine::Vec2(iconWidth, size.height / 2.0f));
    EXPECT_EQ(frame->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(frame->getPosition(), engine::Vec2(320.0f, 480.0f));
    // Without cascading, the fade would act on the frame alone, and medal and text would stand
    // there at full strength from the first moment.
    EXPECT_TRUE(frame->isCascadeOpacityEnabled());
    EXPECT_EQ(frame->getOpacity(), 0);

    // Frame by frame: the fade in over 0.1 s, full for a second, the fade out over 0.1 s, and all
    // the while a steady rise, 16 points in 1.2 s, when the notice goes.
    float lastY = frame->getPositionY();
    int frameCount = 0;
    // The limit of 120 frames, 2 s, ends the loop if the notice stays for good; the check of the
    // parent after the loop then reports it.
    while (frame->getParent() != nullptr && frameCount < 120) {
        _driver.stepFrames(1);
        ++frameCount;
        const double t = frameCount / 60.0;
        EXPECT_GE(frame->getPositionY(), lastY) << t;
        lastY = frame->getPositionY();
        if (frame->getParent() == nullptr) {
            break;
        }
        // The time windows leave out the frames around 0.1 s and 1.1 s, where one phase hands over
        // to the next and the opacity may belong to either.
        if (t > 0.11 && t < 1.09) {
            EXPECT_EQ(frame->getOpacity(), 255) << t;
        }
        if (t > 0.02 && t < 0.09) {
            EXPECT_GT(frame->getOpacity(), 0) << t;
            EXPECT_LT(frame->getOpacity(), 255) << t;
        }
        if (t > 1.12 && t < 1.19) {
            EXPECT_LT(frame->getOpacity(), 255) << t;
        }
        // A straight line from 480 to 496: halfway, at 0.6 s, it expects 488. One frame rises 16 /
        // 72, about 0.22 points, so the tolerance of 0.5 allows a lag of roughly two frames.
        EXPECT_NEAR(frame->getPositionY(), 480.0f + 16.0f * static_cast<float>(t / 1.2), 0.5f) << t;
    }
    EXPECT_EQ(frame->getParent(), nullptr);
    // 1.2 s are 72 frames, give or take two. The end height is compared much more tightly, so the
    // rise has to be finished when the notice goes.
    EXPECT_NEAR(frameCount / 60.0, 1.2, 2.0 / 60.0);
    EXPECT_FLOAT_EQ(frame->getPositionY(), 496.0f);
    EXPECT_TRUE(medalFrames().empty());
    EXPECT_EQ(testsupport::audioCallCount(_audio, "playEffect", "se_get_medal"), 1);
}

TEST_F(QOXGachaTopUILayerTest, TheNavigationTextIsLaidFromItsHoldersTopLeftAndBadMarkupShowsAsPlainText)
{
    engine::Node* holder = _layer->getNaviTextNode();
    ASSERT_NE(holder, nullptr);
    const engine::Size size = holder->getContentSize();
    ASSERT_GT(size.width, 0.0f);

    struct Case {
        std::string markup;
        std::string shownText;
    };
    // The first case is well-formed and loses its tags. An unclosed tag, or a bare "&" or "<",
    // cannot be parsed as markup, and then the whole string is expected as typed, tags included.
    const std::vector<Case> cases = {
        {R"(<font color="#ffcc00">Three units, one rare!</font>)", "Three units, one rare!"},
        {"<b>Unclosed", "<b>Unclosed"},
        {"Tom & Jerry <3", "Tom & Jerry <3"},
        {"Plain words", "Plain words"},
    };
    for (const Case& test : cases) {
        _layer->updateNaviText(test.markup);
        // One child after each update shows that the new text took the place of the old one
        // instead of being laid over it.
        ASSERT_EQ(holder->getChildrenCount(), 1u) << test.markup;
        auto* text = dynamic_cast<KWRichText*>(holder->getChildren().front());
        ASSERT_NE(text, nullptr) << test.markup;
        EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
        // Anchored at its top left corner and placed at the holder's full height, the text grows
        // downward from the top edge, since y counts upward from the bottom.
        EXPECT_EQ(text->getPosition(), engine::Vec2(0.0f, size.height));
        EXPECT_EQ(text->getContentSize(), size);
        std::string shownText;
        // The text may be spread over several labels, so the pieces are joined before they are
        // compared.
        for (engine::Label* label : labelsOf(text)) {
            shownText += label->getString();
        }
        EXPECT_EQ(shownText, test.shownText) << test.markup;
    }
}

} // namespace
