/*
 * Drives the card of one collection unit through taps, key presses and direct calls, then checks
 * what is left on screen. Most tests open the card through cardOf, which also keeps the page in
 * _page so that the card can be compared with the page's own units. After an input, _driver runs
 * two frames before the outcome is read. Sounds are checked as a difference from a count taken
 * before the input, since opening the page and the card may already have made some.
 */
#include "UnitCollectionPageFixture.h"

#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Unit/QOXUnitPicture.h"

#include "engine/input/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QOXUnitCollectionDetailTest : public UnitCollectionPageFixture {
protected:
    // The page with the card of the unit open.
    QOXUnitCollectionDetail* cardOf(int masterCardId)
    {
        _page = openCollection();
        if (_page == nullptr) {
            return nullptr;
        }
        QOXUnitCollectionDetail* host = openCard(_page, masterCardId);
        // EXPECT rather than ASSERT, because the fatal form can only be used in a void function.
        // The failure is recorded here, and the null result lets the caller's ASSERT_NE end the
        // test.
        EXPECT_NE(host, nullptr);
        EXPECT_NE(host != nullptr ? host->getDetailLayer() : nullptr, nullptr);
        // A host without a detail layer counts as no card, so callers may use getDetailLayer()
        // without a check of their own.
        return host != nullptr && host->getDetailLayer() != nullptr ? host : nullptr;
    }
    static QOXUnitPicture* pictureOf(QOXUnitCollectionDetail* host)
    {
        // Null when no child has the tag or when that child is of another type, so one comparison
        // with nullptr tells whether a picture is up.
        return dynamic_cast<QOXUnitPicture*>(host->getChildByTag(QOXUnitCollectionDetail::kTagPicture));
    }

    QOXUnitCollectionLayer* _page = nullptr;
};

TEST_F(QOXUnitCollectionDetailTest, TheCloseButtonClosesTheCardWithTheCancelSound)
{
    QOXUnitCollectionDetail* host = cardOf(kLancer);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->getDetailLayer()->getObserver(), host);
    const int cancels = cancelSounds();
    ASSERT_TRUE(tapCardButton(host->getDetailLayer()->getCloseButton()));
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
}

TEST_F(QOXUnitCollectionDetailTest, ThePictureButtonShowsThePictureAboveTheCardAndTheBackKeyTakesItFirst)
{
    QOXUnitCollectionDetail* host = cardOf(kLancer);
    ASSERT_NE(host, nullptr);
    const int clicks = clickSounds();
    ASSERT_TRUE(tapCardButton(host->getDetailLayer()->getPictureButton()));
    QOXUnitPicture* picture = pictureOf(host);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPictureId(), unitOf(_page, kLancer)->getMaster().pic_id);
    EXPECT_GT(picture->getLocalZOrder(), host->getDetailLayer()->getLocalZOrder());
    EXPECT_GE(clickSounds(), clicks + 1);

    // The back key: the picture goes, the card stays; then the card goes.
    int cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(pictureOf(host), nullptr);
    EXPECT_EQ(shownHost(), host);
    EXPECT_EQ(cancelSounds(), cancels + 1);
    // The count is taken again, so the second press has to add a cancel sound of its own: one
    // press takes one layer and makes one sound.
    cancels = cancelSounds();
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(cancelSounds(), cancels + 1);
}

TEST_F(QOXUnitCollectionDetailTest, NoPictureForAUnitWithoutOneOrThatIsNotTheCollections)
{
    QOXUnitCollectionDetail* host = cardOf(kLancer);
    ASSERT_NE(host, nullptr);
    QOXCollectionUnit* lancer = unitOf(_page, kLancer);
    const int picture = lancer->getMaster().pic_id;
    // The id is cleared on the page's own unit and put back below, because the last part of the
    // test shows this unit's picture again.
    lancer->getMaster().pic_id = 0;
    host->showPicture(host->getDetailLayer());
    EXPECT_EQ(pictureOf(host), nullptr) << "no picture id";
    lancer->getMaster().pic_id = picture;

    // The plain unit gets the lancer's valid picture id, so its type is what is left to refuse the
    // picture. The RefPtr keeps it alive while the card has it as its target.
    engine::RefPtr<QOXUnit> plain = QOXUnit::create(1);
    ASSERT_TRUE(plain);
    plain->getMaster().pic_id = picture;
    host->setTarget(plain.get());
    host->showPicture(host->getDetailLayer());
    EXPECT_EQ(pictureOf(host), nullptr) << "not a collection unit";

    // One picture at a time.
    host->setTarget(lancer);
    host->showPicture(host->getDetailLayer());
    host->showPicture(host->getDetailLayer());
    int pictures = 0;
    for (engine::Node* child : host->getChildren()) {
        // The comparison adds 0 or 1. Counting by type finds a second picture that a lookup by
        // tag, which returns a single child, would hide.
        pictures += dynamic_cast<QOXUnitPicture*>(child) != nullptr;
    }
    EXPECT_EQ(pictures, 1);
}

TEST_F(QOXUnitCollectionDetailTest, TheMotionButtonOpensThePlayerOnTheUnitAndTheCardGoes)
{
    QOXUnitCollectionDetail* host = cardOf(kMage);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(tapCardButton(host->getDetailLayer()->getMotionButton()));
    EXPECT_EQ(shownModal(), nullptr);
    QOXMotionPlayerPreview* preview = previewOf(_page);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->getTag(), 100);
    EXPECT_EQ(preview->getUnitData().m_card_id, kMage);
    EXPECT_EQ(_page->getSelectingUnit(), unitOf(_page, kMage));
    EXPECT_FALSE(footerShown());

    // The player's back key gives the card again.
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(previewOf(_page), nullptr);
    EXPECT_EQ(shownCardUnit(), kMage);
}

TEST_F(QOXUnitCollectionDetailTest, ThePagingItemsShowTheNextAndThePreviousOwnedUnit)
{
    QOXUnitCollectionDetail* host = cardOf(kMage);
    ASSERT_NE(host, nullptr);
    QOXUnitCollectionDetailLayer* card = host->getDetailLayer();
    ASSERT_NE(card->getNextUnitButton(), nullptr);
    ASSERT_NE(card->getPrevUnitButton(), nullptr);
    const int clicks = clickSounds();
    // The three taps go from kMage to kGuard, back to kMage and on to kArcher, so the previous
    // item is also seen to pass the starting unit.
    ASSERT_TRUE(_fingers.tap(card->getNextUnitButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(shownCardUnit(), kGuard);
    EXPECT_EQ(shownHost(), host) << "the same card shows the next unit";
    ASSERT_TRUE(_fingers.tap(card->getPrevUnitButton()));
    _driver.stepFrames(2);
    ASSERT_TRUE(_fingers.tap(card->getPrevUnitButton()));
    _driver.stepFrames(2);
    EXPECT_EQ(shownCardUnit(), kArcher);
    EXPECT_EQ(_page->getSelectingUnit(), unitOf(_page, kArcher));
    EXPECT_GE(clickSounds(), clicks + 3);
}

TEST_F(QOXUnitCollectionDetailTest, PagingStopsOnlyAtOwnedUnits)
{
    engine::RefPtr<QOXUnitCollectionDetail> host = QOXUnitCollectionDetail::create();
    ASSERT_TRUE(host);
    engine::RefPtr<QOXCollectionUnit> owned = QOXCollectionUnit::create(1);
    engine::RefPtr<QOXCollectionUnit> never = QOXCollectionUnit::create(2);
    engine::RefPtr<QOXUnit> plainOwned = QOXUnit::create(3);
    ASSERT_TRUE(owned && never && plainOwned);
    owned->setHasStatus(true);
    plainOwned->setHasStatus(true);
    struct Case {
        const char* name;
        Contents* item;
        bool matched;
    };
    // Ownership decides, not the class: the plain unit matches like the collection unit, and a
    // null item is simply no match.
    for (const Case& c : {Case{"owned", owned.get(), true}, Case{"never owned", never.get(), false},
                          Case{"an owned plain unit", plainOwned.get(), true}, Case{"nothing", nullptr, false}}) {
        EXPECT_EQ(host->isMatchedIndexSearch(c.item, 1, 0), c.matched) << c.name;
    }
}

TEST_F(QOXUnitCollectionDetailTest, TheOpeningTimelineReplacesTheCardsOwnAndPagingLeavesTheCardsOwn)
{
    QOXUnitCollectionDetail* host = cardOf(kLancer);
    ASSERT_NE(host, nullptr);
    engine::AnimationManager* manager = host->getDetailLayer()->getCCBAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(host->getSequenceName(), "scaling");
    EXPECT_EQ(manager->getRunningSequenceName(), "scaling");

    // Paging keeps the host but empties its sequence name, and the card then runs the timeline
    // that getTimelineName gives for the new target.
    _page->changeUnitDetail(1, host);
    EXPECT_TRUE(host->getSequenceName().empty());
    EXPECT_EQ(manager->getRunningSequenceName(), QOXUnitCollectionDetailLayer::getTimelineName(host->getTarget()));
}

TEST_F(QOXUnitCollectionDetailTest, OnlyTheBackKeyCountsAndTheKeyGoesBackToThePageOnceTheCardIsGone)
{
    QOXUnitCollectionDetail* host = cardOf(kLancer);
    ASSERT_NE(host, nullptr);
    // The key is handed straight to the host, so this checks its own filter and not where the
    // scene sends its keys.
    host->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
    EXPECT_EQ(shownHost(), host);
    KeyEventHandleLayer* keys = menuScene()->getHandleLayer();
    ASSERT_NE(keys, nullptr);
    // The key layer's target is the host while the card is up and the page once it has closed.
    // Without the change back, the page would miss the next back key.
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(host));
    _fingers.pressKey(engine::KeyCode::Back);
    _driver.stepFrames(2);
    EXPECT_EQ(shownModal(), nullptr);
    EXPECT_EQ(keys->getTargetObserver(), static_cast<KeyEventHandleLayerObserver*>(_page));
}

} // namespace
