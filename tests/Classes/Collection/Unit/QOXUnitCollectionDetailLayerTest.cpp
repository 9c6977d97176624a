/*
 * Puts a unit detail card on a test stage, fills it through update(), then calls it or touches it
 * with simulated fingers and checks its labels, button images, timelines and requests to the
 * observer. A collection unit carries picture and motion statuses, which decide whether a button
 * opens something or only shows a hint; a plain unit leaves the buttons as they were. Picture,
 * motion and close taps reach the observer after a delay, so time is stepped before the result is
 * read. A touch catcher under the card counts the touches it does not claim.
 */
#include "Classes/QOX/UnitCardStage.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"
#include "support/AudioRecording.h"
#include "support/TouchCatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers only what it must: the other requests keep the observer's defaults.
class ClosingObserver : public QOXUnitCollectionDetailLayerObserver {
public:
    void close(QOXUnitCollectionDetailLayer* card) override { closed.push_back(card); }

    std::vector<QOXUnitCollectionDetailLayer*> closed;
};

// Records the remaining requests in two parallel lists: entries at the same index belong to the
// same request. Closes go to the inherited list alone, so they do not appear among the calls.
class RecordingObserver : public ClosingObserver {
public:
    void showPicture(QOXUnitCollectionDetailLayer* card) override { note("picture", card); }
    void playMotion(QOXUnitCollectionDetailLayer* card) override { note("motion", card); }
    void changeUnit(QOXUnitCollectionDetailLayer* card, int step) override
    {
        note("change " + std::to_string(step), card);
    }

    std::vector<std::string> calls;
    std::vector<QOXUnitCollectionDetailLayer*> cards;

private:
    void note(const std::string& call, QOXUnitCollectionDetailLayer* card)
    {
        calls.push_back(call);
        cards.push_back(card);
    }
};

class QOXUnitCollectionDetailLayerTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        installMasters();
        // These are the ids lancer() refers to: 201 as its command and 301 as its leader skill.
        addCommand(201, "Slash", "Cuts one foe");
        addCommand(301, "Ember Oath", "Raises attack");
        _audio = testsupport::recordAudio();
    }

    void TearDown() override
    {
        testsupport::stopRecordingAudio();
        UnitCardStage::TearDown();
    }

    // The collection's card on the stage for a frame, over a layer that counts the touches the
    // card lets through.
    QOXUnitCollectionDetailLayer* collectionCard()
    {
        testsupport::addTouchCatcher(_scene, -1, &_below);
        QOXUnitCollectionDetailLayer* card =
            onStage(QOXUnitCollectionDetailLayer::createFromCcbi(QOXUnitCollectionDetailLayer::kLayoutFile));
        // A failed load is passed on as null, leaving the ASSERT_NE in each test to report it.
        if (card != nullptr) {
            card->setObserver(&_observer);
        }
        _driver.stepFrames(1);
        return card;
    }

    // The collection's record of a unit with a picture, its statuses as given (1 locked).
    static QOXCollectionUnit* collected(int pictureStatus, int motionStatus, int picId = 7, int mateType = 0)
    {
        QOXCollectionUnit* made = QOXCollectionUnit::create(1);
        QOXUnit::Master& master = made->getMaster();
        master.m_card_id = 10011;
        master.name = "Ember Lancer";
        master.attribute = 2;
        // Equal maximum levels, as in lancer()'s default, describe a unit that cannot be
        // limit-broken.
        master.lv_max = 30;
        master.lv_max_thr = 30;
        master.pic_id = picId;
        master.mate_type = mateType;
        made->setPictureUsableStatus(pictureStatus);
        made->setMotionUsableStatus(motionStatus);
        return made;
    }

    // The middle of the node's box, in scene points.
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        // A bounding box is given in the parent's coordinates, so the parent does the conversion.
        // The node must therefore have one.
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }

    // True only when the normal, highlighted and disabled states all show the given file. Textures
    // are compared by pointer, which relies on the cache returning the same texture for the same
    // file.
    static bool pictured(const engine::ControlButton* button, const char* file)
    {
        engine::Texture2D* expected = engine::TextureCache::getInstance()->addImage(file);
        for (engine::Control::State state :
             {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED, engine::Control::State::DISABLED}) {
            engine::Scale9Sprite* background = button->getBackgroundSpriteForState(state);
            engine::SpriteFrame* frame = background != nullptr ? background->getSpriteFrame() : nullptr;
            // A file that failed to load counts as a mismatch; otherwise a missing texture on both
            // sides would compare as equal.
            if (frame == nullptr || expected == nullptr || frame->getTexture() != expected) {
                return false;
            }
        }
        return true;
    }

    // Hints are added next to the button, not inside it, so they are found by tag among its
    // siblings. If two buttons share a parent, a hint for either one is found.
    static std::vector<engine::Node*> hintsBeside(const engine::Node* button)
    {
        std::vector<engine::Node*> hints;
        for (engine::Node* child : button->getParent()->getChildren()) {
            if (child->getTag() == QOXUnitCollectionDetailLayer::kTagHint) {
                hints.push_back(child);
            }
        }
        return hints;
    }

    // Counts from the start of the recording, so a test that loops over cases must compare with
    // the count taken before its touch.
    int clicks() const { return testsupport::audioCallCount(_audio, "playEffect", "sounds/web/se/dec.mp3"); }

    // The name is empty once a timeline has finished; the animation manager then reports it as the
    // last completed one.
    static std::string runningTimeline(QOXUnitCollectionDetailLayer* card)
    {
        return card->getCCBAnimationManager()->getRunningSequenceName();
    }

    // Only collectionCard() attaches this observer; a card from shown() starts without one.
    RecordingObserver _observer;
    engine::NullAudioBackend* _audio = nullptr;
    // The touch catcher raises this through the pointer it is given. A tap that leaves it
    // unchanged was claimed by the card.
    int _below = 0;

    // The card from the button-less layout, on the stage for a frame.
    QOXUnitCollectionDetailLayer* shown()
    {
        QOXUnitCollectionDetailLayer* card =
            onStage(QOXUnitCollectionDetailLayer::createFromCcbi(QOXUnitCollectionDetailLayer::kNoneButtonsLayoutFile));
        _driver.stepFrames(1);
        return card;
    }

    // A rarity-3-of-5 female unit with one command and a leader skill she has trained to level 4.
    static QOXUnit* lancer(int lvMaxThr = 30)
    {
        QOXUnit* made = unit(3, 5, 30, lvMaxThr);
        made->getMaster().sex = 2;
        made->getMaster().command1_id = 201;
        made->getMaster().leader_skill_id = 301;
        // Any level but 1 would do: it shows that the "Lv.1" on the card is not read from the
        // unit's training.
        made->getParameter().skill_lv = 4;
        return made;
    }
};

TEST_F(QOXUnitCollectionDetailLayerTest, TheButtonlessLayoutGivesACardWithTheCommonMembersAndItsTimelines)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    for (engine::Node* member : std::vector<engine::Node*>{
             card->getBackGround(), card->getUnitFrame(), card->getUnit(), card->getRare1(), card->getRare5(),
             card->getLimitBreak(), card->getSkillTitle(), card->getSexIcon(), card->getMaterial(), card->getUnitName(),
             card->getUnitSex(), card->getSkillName(), card->getSkillDesc(), card->getCommandDesc(),
             card->getCommandSelectorNode(), card->getCenterNode()}) {
        EXPECT_NE(member, nullptr);
    }
    engine::AnimationManager* timelines = card->getCCBAnimationManager();
    ASSERT_NE(timelines, nullptr);
    for (const char* name : {"Default Timeline", "scaling", "fade"}) {
        EXPECT_NE(timelines->getSequenceNamed(name), nullptr) << name;
    }
    EXPECT_EQ(card->getObserver(), nullptr);
}

TEST_F(QOXUnitCollectionDetailLayerTest, NoCardFromAFileThatCannotBeRead)
{
    const std::string folder = _dir.file("front/");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder + "ccbi"));
    // This file is readable, but its root is a plain Layer and not the card's class.
    ASSERT_TRUE(files->writeStringToFile(R"({"root": {"class": "Layer"}})", folder + "ccbi/other_root.ccbi"));
    // The text stops after the key, so it is not valid JSON.
    ASSERT_TRUE(files->writeStringToFile(R"({"root": )", folder + "ccbi/broken.ccbi"));
    files->addSearchPath(folder, true);
    for (const char* path : {"", "ccbi/qox/common/missing.ccbi", "ccbi/broken.ccbi", "ccbi/other_root.ccbi"}) {
        SCOPED_TRACE(path);
        // Clearing the log for each path means that every failure has to log something of its own.
        clearLog();
        EXPECT_EQ(QOXUnitCollectionDetailLayer::createFromCcbi(path), nullptr);
        EXPECT_GE(logCount(), 1u);
    }
}

TEST_F(QOXUnitCollectionDetailLayerTest, UpdateFillsTheCardFromTheUnitWithTheSkillAtItsFirstLevel)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    card->update(lancer());
    EXPECT_EQ(card->getUnitName()->getString(), "Ember Lancer");
    EXPECT_EQ(card->getUnitSex()->getString(), "F");
    EXPECT_TRUE(card->getSexIcon()->isVisible());
    // Collection cards show what a unit is, not how far one copy trained it.
    EXPECT_EQ(card->getSkillName()->getString(), "Lv.1 Ember Oath");
    EXPECT_EQ(card->getCommandDesc()->getString(), "Cuts one foe");
    ASSERT_NE(card->getCommands(), nullptr);
    EXPECT_EQ(card->getCommands()->count(), 1u);
    EXPECT_FALSE(card->getLimitBreak()->isVisible());

    // Another unit replaces what was shown; null changes nothing.
    QOXUnit* breakable = lancer(50);
    breakable->getMaster().name = "Dusk Blade";
    breakable->getMaster().sex = 1;
    card->update(breakable);
    EXPECT_EQ(card->getUnitName()->getString(), "Dusk Blade");
    EXPECT_EQ(card->getUnitSex()->getString(), "M");
    EXPECT_TRUE(card->getLimitBreak()->isVisible());
    // The name from the last real unit must still be there afterwards.
    card->update(nullptr);
    EXPECT_EQ(card->getUnitName()->getString(), "Dusk Blade");
}

TEST_F(QOXUnitCollectionDetailLayerTest, TheScalingTimelineGrowsTheCardIn)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    card->update(lancer());
    engine::AnimationManager* timelines = card->getCCBAnimationManager();
    ASSERT_NE(timelines, nullptr);
    timelines->runAnimationsForSequenceNamed(QOXUnitCollectionDetailLayer::kScalingTimeline);
    _driver.stepFrames(3);
    EXPECT_EQ(timelines->getRunningSequenceName(), "scaling");
    const float early = card->getBackGround()->getScale();
    // After three frames the scale must be in motion: above 0.8 but not yet 1. Testing for a
    // difference, not for a smaller value, also accepts a timeline that overshoots 1 on its way.
    EXPECT_NE(early, 1.0f);
    EXPECT_GT(early, 0.8f);
    // This is enough for the timeline to end, and it must leave the card at its full size.
    _driver.stepSeconds(0.3);
    EXPECT_EQ(timelines->getLastCompletedSequenceName(), "scaling");
    EXPECT_FLOAT_EQ(card->getBackGround()->getScale(), 1.0f);
}

TEST_F(QOXUnitCollectionDetailLayerTest, RequestsReachTheObserverWithTheCard)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    RecordingObserver observer;
    card->setObserver(&observer);
    EXPECT_EQ(card->getObserver(), &observer);
    // Direct calls reach the observer at once; no time is stepped here, unlike after a tap on a
    // button.
    card->close();
    card->showPicture();
    card->playMotion();
    card->changeUnit(1);
    card->changeUnit(-1);
    EXPECT_EQ(observer.closed, std::vector<QOXUnitCollectionDetailLayer*>{card});
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"picture", "motion", "change 1", "change -1"}));
    // Four requests besides the close, each carrying the same card.
    EXPECT_EQ(observer.cards, std::vector<QOXUnitCollectionDetailLayer*>(4, card));
}

TEST_F(QOXUnitCollectionDetailLayerTest, AnObserverThatOnlyClosesAndNoObserverAtAllAreBothFine)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    // With no observer set, requests have nowhere to go and must simply do nothing.
    card->close();
    card->changeUnit(1);
    ClosingObserver observer;
    card->setObserver(&observer);
    card->showPicture();
    card->playMotion();
    card->changeUnit(-1);
    // The three requests this observer does not override fall back to the base class, and none of
    // them may arrive as a close.
    EXPECT_TRUE(observer.closed.empty());
    card->close();
    EXPECT_EQ(observer.closed, std::vector<QOXUnitCollectionDetailLayer*>{card});
}

TEST_F(QOXUnitCollectionDetailLayerTest, TheCollectionLayoutBindsEveryMemberAndTagsItsButtonsOnEntering)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    for (engine::Node* member : std::vector<engine::Node*>{
             card->getUnitLevelMax(),  card->getUnitHpMax(),     card->getUnitAtkMax(),      card->getUnitDefMax(),
             card->getUnitReMax(),     card->getUnitSpdMax(),    card->getUnitLevelMaxThr(), card->getUnitHpMaxThr(),
             card->getUnitAtkMaxThr(), card->getUnitDefMaxThr(), card->getUnitReMaxThr(),    card->getUnitSpdMaxThr(),
             card->getUnitDesc(),      card->getCloseButton(),   card->getDispButton(),      card->getPictureButton(),
             card->getMotionButton(),  card->getUnderMenu(),     card->getNextUnitButton(),  card->getPrevUnitButton(),
             card->getButtonNode(),    card->getParamNode(),     card->getBackGround(),      card->getCenterNode()}) {
        EXPECT_NE(member, nullptr);
    }
    // The tags 102 and 103 belong to the picture and motion buttons, which are checked in the test
    // of their statuses.
    EXPECT_EQ(card->getCloseButton()->getTag(), 100);
    EXPECT_EQ(card->getDispButton()->getTag(), 101);
    EXPECT_EQ(card->getNextUnitButton()->getTag(), 104);
    EXPECT_EQ(card->getPrevUnitButton()->getTag(), 105);
    // No unit has been given to the card yet.
    EXPECT_EQ(card->getCollectionUnit(), nullptr);
    EXPECT_EQ(dump().ofKind("QOXUnitCollectionDetailLayer").size(), 1u);
}

TEST_F(QOXUnitCollectionDetailLayerTest, UpdateShowsTheMaximumValuesAndRunsTheUnitsTimeline)
{
    // Both layouts carry the value labels, so the same expectations hold with and without buttons.
    for (const char* layout :
         {QOXUnitCollectionDetailLayer::kLayoutFile, QOXUnitCollectionDetailLayer::kNoneButtonsLayoutFile}) {
        SCOPED_TRACE(layout);
        QOXUnitCollectionDetailLayer* card = onStage(QOXUnitCollectionDetailLayer::createFromCcbi(layout));
        ASSERT_NE(card, nullptr);
        _driver.stepFrames(1);
        QOXUnit* shown = lancer(50);
        QOXUnit::Master& master = shown->getMaster();
        // All the numbers differ, so a label filled from the wrong field cannot pass by
        // coincidence.
        master.hp_max = 1200, master.atk_max = 340, master.def_max = 210, master.re_max = 95, master.spd_max = 77;
        master.hp_max_thr = 1500, master.atk_max_thr = 420, master.def_max_thr = 260, master.re_max_thr = 120,
        master.spd_max_thr = 88;
        master.description = "Guards the ember gate.";
        card->update(shown);
        const std::vector<std::pair<engine::Label*, std::string>> expected = {
            {card->getUnitLevelMax(), "30"},
            {card->getUnitHpMax(), "1200"},
            {card->getUnitAtkMax(), "340"},
            {card->getUnitDefMax(), "210"},
            {card->getUnitReMax(), "95"},
            {card->getUnitSpdMax(), "77"},
            {card->getUnitLevelMaxThr(), "50"},
            {card->getUnitHpMaxThr(), "1500"},
            {card->getUnitAtkMaxThr(), "420"},
            {card->getUnitDefMaxThr(), "260"},
            {card->getUnitReMaxThr(), "120"},
            {card->getUnitSpdMaxThr(), "88"},
            {card->getUnitDesc(), "Guards the ember gate."},
        };
        for (const auto& [label, text] : expected) {
            ASSERT_NE(label, nullptr) << text;
            EXPECT_EQ(label->getString(), text);
        }
        EXPECT_EQ(card->getSkillName()->getString(), "Lv.1 Ember Oath");
        EXPECT_TRUE(card->getLimitBreak()->isVisible());
        // A unit that can be limit-broken fades in; the others stay still.
        EXPECT_EQ(runningTimeline(card), "fade");
        // Here the threshold equals the maximum level. One frame is enough for the default
        // timeline to complete, so the last completed name is that one and not "fade".
        card->update(lancer());
        _driver.stepFrames(1);
        EXPECT_EQ(card->getCCBAnimationManager()->getLastCompletedSequenceName(), "Default Timeline");
        // The card leaves the stage before the next layout's card is put on it.
        card->removeFromParent();
    }
}

TEST_F(QOXUnitCollectionDetailLayerTest, TheButtonlessLayoutHasNoButtonsAndTakesTapsOnTheCardOnly)
{
    // Needed here because shown(), unlike collectionCard(), adds no touch catcher.
    testsupport::addTouchCatcher(_scene, -1, &_below);
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    for (engine::Node* absent : std::vector<engine::Node*>{
             card->getCloseButton(), card->getDispButton(), card->getPictureButton(), card->getMotionButton(),
             card->getUnderMenu(), card->getNextUnitButton(), card->getPrevUnitButton(), card->getButtonNode()}) {
        EXPECT_EQ(absent, nullptr);
    }
    // A collection unit has button statuses to show; update() must cope with a layout that has no
    // such buttons.
    card->update(collected(0, 0));
    EXPECT_NE(card->getCollectionUnit(), nullptr);
    // Without the parameter node's partner nothing toggles.
    card->exchangeButtonAndParam();
    EXPECT_TRUE(card->getParamNode()->isVisible());
    // The tap on the background stops at the card and the count stays 0; the one at (8, 8) misses
    // the card and raises it to 1.
    _fingers.tap(middleOf(card->getBackGround()));
    EXPECT_EQ(_below, 0);
    _fingers.tap(engine::Vec2(8.0f, 8.0f));
    EXPECT_EQ(_below, 1);
}

// What the picture and motion buttons show for each unit.
TEST_F(QOXUnitCollectionDetailLayerTest, ThePictureAndMotionButtonsFollowTheUnitsStatuses)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    // An image name ending in an underscore is the locked picture. A null file marks a hidden
    // button, whose image is not checked.
    const struct {
        const char* name;
        int picture, motion, picId, mateType;
        bool pictureShown, motionShown;
        const char *pictureFile, *motionFile;
    } cases[] = {
        {"both locked", 1, 1, 7, 0, true, true, "phtml/img/qox/unit/img_btn_.png",
         "phtml/img/qox/unit/icon_motion_.png"},
        {"both released", 0, 0, 7, 0, true, true, "phtml/img/qox/unit/img_btn.png",
         "phtml/img/qox/unit/icon_motion.png"},
        {"any status but 1 releases", 2, 1, 7, 0, true, true, "phtml/img/qox/unit/img_btn.png",
         "phtml/img/qox/unit/icon_motion_.png"},
        {"no picture", 0, 0, 0, 0, false, true, nullptr, "phtml/img/qox/unit/icon_motion.png"},
        {"material unit", 0, 0, 7, 1, true, false, "phtml/img/qox/unit/img_btn.png", nullptr},
    };
    // The same card goes through all the rows, so each update has to undo the one before. The
    // picture button hidden by "no picture", for example, must be visible again for "material
    // unit".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        card->update(collected(c.picture, c.motion, c.picId, c.mateType));
        engine::ControlButton* picture = card->getPictureButton();
        engine::ControlButton* motion = card->getMotionButton();
        EXPECT_EQ(picture->getTag(), 102);
        EXPECT_EQ(motion->getTag(), 103);
        EXPECT_EQ(picture->isVisible(), c.pictureShown);
        EXPECT_EQ(motion->isVisible(), c.motionShown);
        if (c.pictureFile != nullptr) {
            EXPECT_TRUE(pictured(picture, c.pictureFile));
        }
        if (c.motionFile != nullptr) {
            EXPECT_TRUE(pictured(motion, c.motionFile));
        }
    }

    // A plain unit leaves both buttons as the last collection unit had them.
    card->update(collected(0, 0, 0, 0));
    // The unit before had no picture and a released motion, so the picture button is hidden and
    // the motion button shows its open image. Both must survive this update, although the card no
    // longer holds a collection unit.
    card->update(lancer());
    EXPECT_EQ(card->getCollectionUnit(), nullptr);
    EXPECT_FALSE(card->getPictureButton()->isVisible());
    EXPECT_TRUE(pictured(card->getMotionButton(), "phtml/img/qox/unit/icon_motion.png"));
}

TEST_F(QOXUnitCollectionDetailLayerTest, TwoQuickTapsOnTheCloseButtonCloseOnce)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    card->update(collected(0, 0));
    const engine::Vec2 close = middleOf(card->getCloseButton());
    _fingers.tap(close);
    _fingers.tap(close);
    // No time has been stepped since the taps, so neither can have reached the observer yet.
    EXPECT_TRUE(_observer.closed.empty()) << "the request waits for its delay";
    _driver.stepSeconds(0.1);
    EXPECT_EQ(_observer.closed, std::vector<QOXUnitCollectionDetailLayer*>{card});
    // A second close still waiting would arrive within this time; the count staying at 1 shows
    // that the second tap was dropped and not queued.
    _driver.stepSeconds(0.5);
    EXPECT_EQ(_observer.closed.size(), 1u);
    // Once the first has run, the next tap counts again.
    _fingers.tap(close);
    _driver.stepSeconds(0.2);
    EXPECT_EQ(_observer.closed.size(), 2u);
    // All three taps were claimed by the card, including the one that was dropped.
    EXPECT_EQ(_below, 0);
}

TEST_F(QOXUnitCollectionDetailLayerTest, ReleasedPictureAndMotionOpenAfterTheDelayOneRequestAtATime)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    card->update(collected(0, 0));
    _fingers.tap(middleOf(card->getPictureButton()));
    // A second request while the first waits is dropped, whatever its button.
    _fingers.tap(middleOf(card->getMotionButton()));
    _fingers.tap(middleOf(card->getCloseButton()));
    EXPECT_TRUE(_observer.calls.empty());
    _driver.stepSeconds(0.3);
    EXPECT_EQ(_observer.calls, std::vector<std::string>{"picture"});
    // The first request has run, so the motion button is accepted now. Its earlier tap was lost,
    // since only "picture" had arrived by then.
    _fingers.tap(middleOf(card->getMotionButton()));
    _driver.stepSeconds(0.3);
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"picture", "motion"}));
    EXPECT_TRUE(_observer.closed.empty());
    EXPECT_TRUE(hintsBeside(card->getPictureButton()).empty());
    // The counted sound belongs to pressing a locked button; released buttons do not play it.
    EXPECT_EQ(clicks(), 0);
}

// A locked button shows its hint while the finger is down, whichever way the finger leaves, and
// opens nothing.
TEST_F(QOXUnitCollectionDetailLayerTest, ALockedButtonShowsItsHintWhileHeldAndFadesItAway)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    const struct {
        const char* name;
        bool plainUnit;
        bool motion;
        const char* letGo;
    } cases[] = {
        {"picture released inside", false, false, "up"}, {"motion released inside", false, true, "up"},
        {"picture dragged off", false, false, "off"},    {"motion cancelled", false, true, "cancel"},
        {"a plain unit's picture", true, false, "up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The collection unit locks both buttons first, and the plain unit after it leaves them
        // so. The picture button must then behave as locked although the card holds no collection
        // unit.
        if (c.plainUnit) {
            card->update(collected(1, 1));
            card->update(lancer());
        } else {
            card->update(collected(1, 1));
        }
        engine::ControlButton* button = c.motion ? card->getMotionButton() : card->getPictureButton();
        const engine::Vec2 at = middleOf(button);
        const int clicked = clicks();
        _fingers.began(at);
        // The sound comes when the finger goes down, not when it is lifted.
        EXPECT_EQ(clicks(), clicked + 1);
        std::vector<engine::Node*> hints = hintsBeside(button);
        ASSERT_EQ(hints.size(), 1u);
        // Holding a reference keeps the hint alive after the card removes it, so its parent can
        // still be read at the end.
        engine::RefPtr<engine::Node> hint(hints[0]);
        auto* sprite = dynamic_cast<engine::Sprite*>(hint.get());
        ASSERT_NE(sprite, nullptr);
        const engine::Rect box = button->getBoundingBox();
        // The hint sits to the left of the button. For a button 100 wide with its left edge at 200
        // and a hint 120 wide, the position is 200 - 50 - 60 + 40 = 130.
        EXPECT_FLOAT_EQ(hint->getPositionX(),
                        box.origin.x - box.size.width / 2 - sprite->getContentSize().width / 2 + 40);
        EXPECT_FLOAT_EQ(hint->getPositionY(), box.origin.y + box.size.height / 2);
        // This is longer than the whole fade below, which ends within 0.3 seconds, so a hint that
        // started to fade on touch would be gone by now.
        _driver.stepSeconds(0.5);
        EXPECT_EQ(hint->getParent(), button->getParent()) << "it stays while the finger is down";

        if (std::string(c.letGo) == "up") {
            _fingers.ended(at);
        } else if (std::string(c.letGo) == "off") {
            // The finger moves 300 points up, off the button, and is lifted there.
            _fingers.moved(at + engine::Vec2(0, 300));
            _fingers.ended(at + engine::Vec2(0, 300));
        } else {
            _fingers.cancelled(at);
        }
        _driver.stepSeconds(0.1);
        // Part of the way through the fade the hint must be neither fully opaque nor gone.
        EXPECT_LT(hint->getOpacity(), 255);
        EXPECT_GT(hint->getOpacity(), 0);
        _driver.stepSeconds(0.2);
        EXPECT_EQ(hint->getParent(), nullptr);
        EXPECT_TRUE(hintsBeside(button).empty());
        // A released button's request arrives within this time, so an empty list means that
        // nothing was asked for, not that a request is still waiting.
        _driver.stepSeconds(0.3);
        EXPECT_TRUE(_observer.calls.empty());
    }
}

TEST_F(QOXUnitCollectionDetailLayerTest, TheDisplayButtonHidesButtonsAndValuesThenBringsThemBackWithTheTimeline)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    // Not the collection's record, yet able to be limit-broken: its own timeline comes back.
    card->update(lancer(50));
    // The first run has to finish here, so that "fade" running later can only be a restart.
    _driver.stepSeconds(0.5);
    ASSERT_EQ(card->getCCBAnimationManager()->getLastCompletedSequenceName(), "fade");
    ASSERT_EQ(runningTimeline(card), "");

    _fingers.tap(middleOf(card->getDispButton()));
    EXPECT_FALSE(card->getButtonNode()->isVisible());
    EXPECT_FALSE(card->getParamNode()->isVisible());
    // This button must stay when the others are hidden, because the second tap on it brings them
    // back.
    EXPECT_TRUE(card->getDispButton()->isVisible());
    // Hiding starts no timeline; showing the values again does.
    EXPECT_EQ(runningTimeline(card), "");

    _fingers.tap(middleOf(card->getDispButton()));
    EXPECT_TRUE(card->getButtonNode()->isVisible());
    EXPECT_TRUE(card->getParamNode()->isVisible());
    EXPECT_EQ(runningTimeline(card), "fade");
    EXPECT_EQ(_below, 0);
}

TEST_F(QOXUnitCollectionDetailLayerTest, ThePagingItemsAskForTheNextAndThePreviousUnit)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    card->update(collected(0, 0));
    _fingers.tap(middleOf(card->getNextUnitButton()));
    // Paging taps do not cancel each other: both are recorded, although no time passes between
    // them.
    _fingers.tap(middleOf(card->getPrevUnitButton()));
    _driver.stepSeconds(0.3);
    EXPECT_EQ(_observer.calls, (std::vector<std::string>{"change 1", "change -1"}));
    EXPECT_EQ(_observer.cards, std::vector<QOXUnitCollectionDetailLayer*>(2, card));
    EXPECT_EQ(_below, 0);
}

TEST_F(QOXUnitCollectionDetailLayerTest, TheCardClaimsTouchesOnItsBackgroundAndPagingItemsOnly)
{
    QOXUnitCollectionDetailLayer* card = collectionCard();
    ASSERT_NE(card, nullptr);
    card->update(collected(0, 0));
    const engine::Vec2 background = middleOf(card->getBackGround());
    const engine::Rect box = card->getBackGround()->getBoundingBox();
    // The centre node's origin in scene points; the offsets in the table are measured from here
    // with half the background's size.
    const engine::Vec2 centre = card->getCenterNode()->convertToWorldSpace(engine::Vec2::ZERO);
    const struct {
        const char* name;
        engine::Vec2 at;
        bool claimed;
    } cases[] = {
        {"the background", background, true},
        {"the background's edge", centre + engine::Vec2(box.size.width / 2 - 2, 0), true},
        {"the next item", middleOf(card->getNextUnitButton()), true},
        {"the previous item", middleOf(card->getPrevUnitButton()), true},
        {"above the card", centre + engine::Vec2(0, box.size.height / 2 + 20), false},
        {"below the previous item", middleOf(card->getPrevUnitButton()) + engine::Vec2(0, -100), false},
        {"the screen's corner", engine::Vec2(8, 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = _below;
        _fingers.tap(c.at);
        // A claimed tap leaves the count alone, and an unclaimed one adds exactly 1.
        EXPECT_EQ(_below, before + (c.claimed ? 0 : 1));
    }
    // Gives the requests from the paging taps time to run before the card leaves the stage.
    _driver.stepSeconds(0.3);

    // Off the stage the card claims nothing.
    engine::RefPtr<QOXUnitCollectionDetailLayer> kept(card);
    card->removeFromParent();
    const int before = _below;
    // The same point was claimed in the first row while the card was on the stage.
    _fingers.tap(background);
    EXPECT_EQ(_below, before + 1);
}

} // namespace
