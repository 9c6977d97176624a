#include "Classes/QOX/UnitCardStage.h"

#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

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
        addCommand(201, "Slash", "Cuts one foe");
        addCommand(301, "Ember Oath", "Raises attack");
    }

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
    ASSERT_TRUE(files->writeStringToFile(R"({"root": {"class": "Layer"}})", folder + "ccbi/other_root.ccbi"));
    ASSERT_TRUE(files->writeStringToFile(R"({"root": )", folder + "ccbi/broken.ccbi"));
    files->addSearchPath(folder, true);
    for (const char* path : {"", "ccbi/qox/common/missing.ccbi", "ccbi/broken.ccbi", "ccbi/other_root.ccbi"}) {
        SCOPED_TRACE(path);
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
    EXPECT_NE(early, 1.0f);
    EXPECT_GT(early, 0.8f);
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
    card->close();
    card->showPicture();
    card->playMotion();
    card->changeUnit(1);
    card->changeUnit(-1);
    EXPECT_EQ(observer.closed, std::vector<QOXUnitCollectionDetailLayer*>{card});
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"picture", "motion", "change 1", "change -1"}));
    EXPECT_EQ(observer.cards, std::vector<QOXUnitCollectionDetailLayer*>(4, card));
}

TEST_F(QOXUnitCollectionDetailLayerTest, AnObserverThatOnlyClosesAndNoObserverAtAllAreBothFine)
{
    QOXUnitCollectionDetailLayer* card = shown();
    ASSERT_NE(card, nullptr);
    card->close();
    card->changeUnit(1);
    ClosingObserver observer;
    card->setObserver(&observer);
    card->showPicture();
    card->playMotion();
    card->changeUnit(-1);
    EXPECT_TRUE(observer.closed.empty());
    card->close();
    EXPECT_EQ(observer.closed, std::vector<QOXUnitCollectionDetailLayer*>{card});
}

} // namespace
