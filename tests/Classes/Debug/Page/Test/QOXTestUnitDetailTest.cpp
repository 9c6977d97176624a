/*
 * Drives the unit detail test page by taps and checks its sample data, its two buttons and the
 * panel it opens. The fixture's helpers press the page's button, look the panel up under the menu
 * scene's displayed modal layer, and turn a picture or a dictionary entry into a string that can
 * be compared. The unit's values come from random draws, so the tests fix those draws by a seed or
 * hold them at the middle before anything is built. After a tap that opens or closes the panel
 * they step the scene for a while, and look at the result after that.
 */
#include "Classes/Debug/Page/Test/WidgetTestPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Debug/Page/Test/QOXTestUnitDetail.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListDetailLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class QOXTestUnitDetailTest : public WidgetTestPageFixture {
protected:
    // The page's "ユニット詳細" pressed, and the panel it shows; null when none shows.
    QOXUnitListDetailLayer* pressDetail(QOXTestUnitDetail* page)
    {
        engine::ControlButton* detail = buttonTitled(page, "ユニット詳細");
        // ASSERT_NE needs a function returning void, so a missing button is recorded with
        // EXPECT_NE and null is returned. The callers stop on that null with an ASSERT of their
        // own.
        EXPECT_NE(detail, nullptr);
        if (detail == nullptr || !_touches.tap(detail)) {
            return nullptr;
        }
        // The scene runs for half a second before the lookup, so null here means that no panel
        // stood in the modal layer by then.
        _driver.stepSeconds(0.5);
        return shownPanel();
    }
    static QOXUnitListDetailLayer* shownPanel()
    {
        ModalLayer* modal = menuScene() != nullptr ? menuScene()->getDisplayedModalLayer() : nullptr;
        return dynamic_cast<QOXUnitListDetailLayer*>(testsupport::findNode(
            modal, [](engine::Node* node) { return dynamic_cast<QOXUnitListDetailLayer*>(node) != nullptr; }));
    }
    // Gives the picture path from "phtml/" on, so the expected value does not depend on the
    // directories before it. A missing button, background, frame or texture gives "(no picture)",
    // which equals neither expected path and so fails the comparison.
    static std::string lockPicture(const QOXUnitListDetailLayer* panel)
    {
        engine::ControlButton* lock = panel->getLockButton();
        engine::Scale9Sprite* background =
            lock != nullptr ? lock->getBackgroundSpriteForState(engine::Control::State::NORMAL) : nullptr;
        engine::SpriteFrame* frame = background != nullptr ? background->getSpriteFrame() : nullptr;
        if (frame == nullptr || frame->getTexture() == nullptr) {
            return "(no picture)";
        }
        const std::string path = frame->getTexture()->getPath();
        return path.substr(path.find("phtml/"));
    }
    // A missing key and a value that is not a String both give "(no text)", so a number stored as
    // another type fails the comparison too.
    static std::string text(engine::Dictionary* dictionary, const char* key)
    {
        auto* value = dynamic_cast<engine::String*>(dictionary->objectForKey(key));
        return value != nullptr ? value->getString() : "(no text)";
    }
};

// The seed fixes the whole run of draws. The expected values therefore depend on how many draws
// the page makes, and in which order, up to the lock flag.
struct LockCase {
    const char* name;
    long seed;
    bool locked;
    int level;
    const char* picture;
};

class QOXTestUnitDetailLockTest : public QOXTestUnitDetailTest, public ::testing::WithParamInterface<LockCase> {};

// By POSIX's lrand48, seed 1's twelfth draw (the lock flag) is 0.57 and seed 3's 0.01; their first
// draws (the level) are 0.04 and 0.78.
TEST_P(QOXTestUnitDetailLockTest, TheSampleLockFlagIsSetBeforeThePanelOpens)
{
    QOXTestUnitDetail* page = openSeeded<QOXTestUnitDetail>(6, GetParam().seed);
    ASSERT_NE(page, nullptr);
    QOXUnit* unit = page->getUnit();
    ASSERT_NE(unit, nullptr);
    // A base of 1 and a span of 60 fit both levels: trunc(1 + 0.04 * 60) = trunc(3.4) = 3 and
    // trunc(1 + 0.78 * 60) = trunc(47.8) = 47. The flag fits a span of 2: trunc(1.14) = 1 and
    // trunc(0.02) = 0.
    EXPECT_EQ(unit->isLocked(), GetParam().locked);
    EXPECT_EQ(unit->getParameter().lv, GetParam().level);
    EXPECT_EQ(unit->getMaster().m_card_id, 50143);
    EXPECT_EQ(unit->getMaster().name, "ヴァルキリー");

    QOXUnitListDetailLayer* panel = pressDetail(page);
    ASSERT_NE(panel, nullptr);
    // Pointers are compared, so the panel must show the page's own unit object and not an equal
    // one.
    EXPECT_EQ(panel->getShownUnit(), unit);
    EXPECT_EQ(panel->getObserver(), page);
    EXPECT_EQ(lockPicture(panel), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Seeds, QOXTestUnitDetailLockTest,
                         ::testing::Values(LockCase{"Locked", 1, true, 3, "phtml/img/qox/unit/lock_.png"},
                                           LockCase{"Unlocked", 3, false, 47, "phtml/img/qox/unit/lock.png"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXTestUnitDetailTest, TheSampleDataAreTextsDrawnWithinTheirRanges)
{
    // The hold must come before createDummyData, which takes its draws while it builds the
    // dictionaries. For lv, 1 + 60 / 2 gives 31.
    engine::Random::holdAtMiddle(true);
    engine::Dictionary* data = QOXTestUnitDetail::createDummyData();
    auto* owned = dynamic_cast<engine::Dictionary*>(data->objectForKey("parameter"));
    auto* master = dynamic_cast<engine::Dictionary*>(data->objectForKey("UNIT_MASTER"));
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(master, nullptr);
    // Every draw at r = 0.5: trunc(base + span / 2).
    const std::vector<std::pair<const char*, const char*>> ownedTexts = {
        {"m_card_id", "50143"}, {"lv", "31"},      {"hp", "750"},  {"atk", "750"},
        {"def", "750"},         {"re", "35"},      {"spd", "35"},  {"eq_hp", "90"},
        {"eq_atk", "90"},       {"eq_def", "90"},  {"eq_re", "0"}, {"eq_spd", "0"},
        {"m_eq_id", "100011"},  {"lock_flg", "1"}, {"per", "50"},  {"restExp", "あと50"},
    };
    for (const auto& [key, expected] : ownedTexts) {
        EXPECT_EQ(text(owned, key), expected) << key;
    }
    const std::vector<std::pair<const char*, const char*>> masterTexts = {
        {"1", "50143"},
        {"3", "3"},
        {"4", "5"},
        {"5", "5"},
        {"10", "60"},
        {"11", "0"},
        {"9", "2"},
        {"2", "ヴァルキリー"},
        {"12", "ヴァルキリーのユニット説明"},
    };
    for (const auto& [key, expected] : masterTexts) {
        EXPECT_EQ(text(master, key), expected) << "column " << key;
    }
}

TEST_F(QOXTestUnitDetailTest, TheButtonsStandAboveAndBelowTheMiddleWithTheirTags)
{
    QOXTestUnitDetail* page = openAtMiddle<QOXTestUnitDetail>(6);
    ASSERT_NE(page, nullptr);
    const engine::Size size = page->getContentSize();
    const std::vector<std::tuple<const char*, int, float>> buttons = {
        {"ユニット詳細", 100, size.height / 2.0f + 50.0f},
        {"戻る", 101, size.height / 2.0f - 50.0f},
    };
    for (const auto& [title, tag, y] : buttons) {
        engine::ControlButton* button = buttonTitled(page, title);
        ASSERT_NE(button, nullptr) << title;
        EXPECT_EQ(button->getTag(), tag) << title;
        EXPECT_EQ(button->getPosition(), engine::Vec2(size.width / 2.0f, y)) << title;
        EXPECT_EQ(button->getPreferredSize(), engine::Size(200.0f, 50.0f)) << title;
    }
    ASSERT_TRUE(_touches.tap(buttonTitled(page, "戻る")));
    EXPECT_NE(waitForPage(22), nullptr);
}

TEST_F(QOXTestUnitDetailTest, ATapBesideThePanelClosesItsModalLayer)
{
    QOXTestUnitDetail* page = openAtMiddle<QOXTestUnitDetail>(6);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(pressDetail(page), nullptr);
    ModalLayer* modal = menuScene()->getDisplayedModalLayer();
    EXPECT_EQ(modal->getContentSize(), page->getContentSize());
    EXPECT_EQ(modal->getPosition(), engine::Vec2(0.0f, 0.0f));

    // The point lies 4 units in from the left and the top edge, in a corner the panel leaves free.
    _touches.tap(engine::Vec2(4.0f, page->getContentSize().height - 4.0f));
    _driver.stepSeconds(0.5);
    EXPECT_EQ(shownPanel(), nullptr);
    EXPECT_EQ(shownPage(), page) << "the page stays";
}

TEST_F(QOXTestUnitDetailTest, ThePanelsCloseButtonClosesItWithTheCancelSoundAndANewPressOpensAFreshOne)
{
    QOXTestUnitDetail* page = openAtMiddle<QOXTestUnitDetail>(6);
    ASSERT_NE(page, nullptr);
    QOXUnitListDetailLayer* first = pressDetail(page);
    ASSERT_NE(first, nullptr);
    // Counted before the tap, so sounds played earlier do not matter and closing must add exactly
    // one.
    const int cancels = effectsPlayed(QOXPageLayer::kCancelSound);
    ASSERT_TRUE(_touches.tap(first->getCloseButton()));
    _driver.stepSeconds(0.5);
    EXPECT_EQ(effectsPlayed(QOXPageLayer::kCancelSound), cancels + 1);
    EXPECT_EQ(menuScene()->getDisplayedModalLayer(), nullptr);

    QOXUnitListDetailLayer* second = pressDetail(page);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getShownUnit(), page->getUnit()) << "the page keeps its one unit";
}

TEST_F(QOXTestUnitDetailTest, LeavingThePageWithThePanelOpenLeavesNoPanelReportingToIt)
{
    QOXTestUnitDetail* page = openAtMiddle<QOXTestUnitDetail>(6);
    ASSERT_NE(page, nullptr);
    // The RefPtr keeps the panel alive past the page change, so its observer can still be read at
    // the end.
    engine::RefPtr<QOXUnitListDetailLayer> panel = pressDetail(page);
    ASSERT_TRUE(panel);
    Debug::Scene::changePageById(22);
    ASSERT_NE(waitForPage(22), nullptr);
    // Emptying the pool and stepping two frames lets objects still waiting for release go first,
    // so the check sees the state after the page's late releases.
    engine::AutoreleasePool::getInstance().clear();
    _driver.stepFrames(2);
    // The page may be gone by now, so its pointer serves as an address to compare and is not
    // followed.
    EXPECT_NE(panel->getObserver(), static_cast<QOXUnitListDetailLayerObserver*>(page));
}

} // namespace
