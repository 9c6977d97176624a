#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/Scene/BackgroundLayer.h"
#include "Core/Scene/FooterLayer.h"
#include "Core/Scene/HeaderLayer.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Title/TitleScene.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace {

// A contents layer that writes what it hears into a shared log.
class RecordingLayer : public KWLayer {
public:
    // The layer only borrows the log, so the vector must outlive every update, suspend or URL that
    // can still reach the layer. Several layers may share one log, which then shows the order in
    // which they were called.
    static RecordingLayer* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* layer = engine::createWithInit<RecordingLayer>();
        layer->_name = name;
        layer->_log = log;
        return layer;
    }

    void update(float) override { _log->push_back(_name + " update"); }
    void suspend() override { _log->push_back(_name + " suspend"); }
    void handleOpenURL(std::string url) override { _log->push_back(_name + " url " + url); }

private:
    std::string _name;
    std::vector<std::string>* _log = nullptr;
};

// A scene with contents states: id 1 pushes a layer and asks for 2, id 2 marks it running;
// other ids only record that they were asked for.
class StatesScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    static StatesScene* create() { return engine::createWithInit<StatesScene>(); }

    // Called by the scene's update when a new id has been requested. The layer returned becomes
    // the running layer, while nullptr leaves the current one in place, as the answer to id 2
    // relies on.
    KWLayer* changeToContentsLayer() override
    {
        asked.push_back(getRunningLayerId());
        if (getRunningLayerId() == 1) {
            KWLayer* layer = RecordingLayer::create("first", &log);
            pushContentsLayer(layer);
            // Asking from inside the callback does not nest: the request is kept and id 2 is only
            // asked for on the next update.
            changeRunningLayerId(2);
            return layer;
        }
        // Id 2 can be requested without id 1 having gone before, and then there is no running
        // layer to mark.
        if (getRunningLayerId() == 2 && getRunningLayer() != nullptr) {
            getRunningLayer()->setRunning(true);
        }
        return nullptr;
    }

    std::vector<int> asked;
    // The layer pushed for id 1 holds a pointer to this member.
    std::vector<std::string> log;
};

class PlainScene : public KWScene {
public:
    static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
};

// Records the modal layers' close callbacks and can open the next dialog from one.
class ModalWatcher : public engine::Ref {
public:
    // createWithInit calls this, so the class needs it even with nothing to set up.
    bool init() { return true; }
    // The cast is unchecked and holds only because the callback is registered on modal layers.
    void closed(engine::Ref* layer) { closedLayers.push_back(static_cast<ModalLayer*>(layer)); }
    void closedAndOpenNext(engine::Ref* layer)
    {
        closedLayers.push_back(static_cast<ModalLayer*>(layer));
        // Runs while the scene is still inside its dismissal, so scene and next must be set before
        // the layer is closed.
        scene->displayModalLayer(next);
    }

    std::vector<ModalLayer*> closedLayers;
    KWScene* scene = nullptr;
    ModalLayer* next = nullptr;
};

class KWSceneTest : public SceneTestFixture {};

TEST_F(KWSceneTest, TheFrameIsFiveLayersInOrder)
{
    KWScene* scene = PlainScene::create();
    const auto& children = scene->getChildren();
    // Stops the test when the count is off, since the lines below index up to 4.
    ASSERT_EQ(children.size(), 5u);
    EXPECT_EQ(children[0], scene->getBackgroundLayer());
    EXPECT_EQ(children[1], scene->getContainerLayer());
    EXPECT_EQ(children[2], scene->getHeaderLayer());
    EXPECT_EQ(children[3], scene->getFooterLayer());
    EXPECT_EQ(children[4], scene->getHandleLayer());
    EXPECT_NE(dynamic_cast<KeyEventHandleLayer*>(children[4]), nullptr);
    EXPECT_EQ(scene->getSceneId(), scene_def::SCENE_NONE);
    EXPECT_TRUE(scene->isEmptyContentsLayerStack());
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
}

TEST_F(KWSceneTest, FrameRectanglesFollowTheVisibleArea)
{
    director()->setFrameSize({640.0f, 960.0f});
    director()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
    // With frame and design size equal, the visible area is the full 640 by 960. The header's
    // lower edge is at 960 - 50 = 910, and the space between the bars runs from 50 to 910, which
    // is 860 high.
    EXPECT_EQ(KWScene::getHeaderLayerRect(), engine::Rect(0.0f, 910.0f, 640.0f, 50.0f));
    EXPECT_EQ(KWScene::getFooterLayerRect(), engine::Rect(0.0f, 0.0f, 640.0f, 50.0f));
    EXPECT_EQ(KWScene::getSpaceOfBetweenHeaderAndFooter(), engine::Rect(0.0f, 50.0f, 640.0f, 860.0f));
    EXPECT_EQ(KWScene::getVisibleCenter(), engine::Vec2(320.0f, 480.0f));

    KWScene* scene = PlainScene::create();
    // The static rectangles above are only computed; this call is what applies them to the layers
    // of the scene.
    scene->initFrameLayers();
    EXPECT_EQ(scene->getHeaderLayer()->getPosition(), engine::Vec2(0.0f, 910.0f));
    EXPECT_EQ(scene->getHeaderLayer()->getContentSize(), engine::Size(640.0f, 50.0f));
    EXPECT_EQ(scene->getFooterLayer()->getContentSize(), engine::Size(640.0f, 50.0f));
    EXPECT_EQ(scene->getContainerLayer()->getContentSize(), engine::Size(640.0f, 960.0f));
    EXPECT_EQ(scene->getBackgroundLayer()->getChildrenCount(), 1u) << "the placeholder gradient";
}

TEST_F(KWSceneTest, PopOnOneLayerKeepsItAndTheRunningLayer)
{
    KWScene* scene = PlainScene::create();
    std::vector<std::string> log;
    RecordingLayer* only = RecordingLayer::create("only", &log);
    scene->pushContentsLayer(only);
    // Set by hand because pushing alone leaves the running layer empty.
    scene->setRunningLayer(only);

    // The last layer can't be popped: it stays in the stack, in the container and tied to its
    // scene.
    scene->popContentsLayer();
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 1u);
    EXPECT_EQ(scene->getRunningLayer(), only);
    EXPECT_EQ(only->getParent(), scene->getContainerLayer());
    EXPECT_EQ(only->managedScene(), scene);
}

TEST_F(KWSceneTest, PopOnTwoLayersMakesTheNewTopRunning)
{
    KWScene* scene = PlainScene::create();
    std::vector<std::string> log;
    RecordingLayer* bottom = RecordingLayer::create("bottom", &log);
    RecordingLayer* top = RecordingLayer::create("top", &log);
    scene->pushContentsLayer(bottom);
    scene->pushContentsLayer(top);
    EXPECT_EQ(scene->getRunningLayer(), nullptr) << "pushing does not change the running layer";

    scene->popContentsLayer();
    EXPECT_EQ(scene->getContentsLayerStack()->count(), 1u);
    // The pop itself chose the running layer; nothing had set one before.
    EXPECT_EQ(scene->getRunningLayer(), bottom);
    EXPECT_EQ(top->getParent(), nullptr);
}

TEST_F(KWSceneTest, ReplaceOnAnEmptyStackDoesNothingAndOnOneLayerPushesAbove)
{
    KWScene* scene = PlainScene::create();
    std::vector<std::string> log;
    RecordingLayer* first = RecordingLayer::create("first", &log);
    RecordingLayer* second = RecordingLayer::create("second", &log);

    // With nothing to replace, the new layer is not added either, so it has no parent afterwards.
    scene->replaceCurrentContentsLayer(first);
    EXPECT_TRUE(scene->isEmptyContentsLayerStack());
    EXPECT_EQ(first->getParent(), nullptr);

    scene->pushContentsLayer(first);
    // On a stack of one the bottom layer is kept and the new one goes above it, so the count grows
    // to 2 instead of staying at 1.
    scene->replaceCurrentContentsLayer(second);
    ASSERT_EQ(scene->getContentsLayerStack()->count(), 2u);
    EXPECT_EQ(scene->getContentsLayerStack()->getObjectAtIndex(0), first);
    EXPECT_EQ(scene->getContentsLayerStack()->getLastObject(), second);
}

TEST_F(KWSceneTest, StatesChangeOncePerFrameAndTheRunningLayerIsUpdated)
{
    StatesScene* scene = StatesScene::create();
    scene->changeRunningLayerId(1);
    // Without this the director would not call the scene's update, and no state would ever be
    // asked for.
    scene->scheduleUpdate();
    director()->runWithScene(scene);
    // The scene enters at the end of its first frame; its updates start with the next one.
    _driver.stepFrames(1);
    EXPECT_TRUE(scene->asked.empty());

    _driver.stepFrames(1);
    // The first update asks for id 1 and gets the layer. It is not marked as running yet, because
    // that is the work of id 2 in the next frame.
    EXPECT_EQ(scene->asked, (std::vector<int>{1}));
    ASSERT_NE(scene->getRunningLayer(), nullptr);
    EXPECT_FALSE(scene->getRunningLayer()->isRunning());

    _driver.stepFrames(1);
    EXPECT_EQ(scene->asked, (std::vector<int>{1, 2}));
    EXPECT_TRUE(scene->getRunningLayer()->isRunning());
    // Only one entry after two updates of the scene: the layer was not updated in the frame that
    // made it the running one.
    EXPECT_EQ(scene->log, (std::vector<std::string>{"first update"}));

    _driver.stepFrames(2);
    EXPECT_EQ(scene->asked.size(), 2u) << "the id in force asks for nothing";
    // One entry from the frame before plus one for each of the two frames just stepped.
    EXPECT_EQ(scene->log.size(), 3u);
}

TEST_F(KWSceneTest, TwoRequestsBeforeOneUpdateApplyOnlyTheLast)
{
    StatesScene* scene = StatesScene::create();
    scene->changeRunningLayerId(7);
    // The pending request is a single value and not a queue, so 9 overwrites 7 and id 7 is never
    // asked for.
    scene->changeRunningLayerId(9);
    scene->update(0.25f);
    EXPECT_EQ(scene->asked, (std::vector<int>{9}));
    EXPECT_EQ(scene->getRunningLayerId(), 9);

    scene->changeRunningLayerId(9);
    scene->update(0.25f);
    EXPECT_EQ(scene->asked, (std::vector<int>{9})) << "asking for the id in force changes nothing";
}

TEST_F(KWSceneTest, ASceneWithoutStatesKeepsNoRunningLayer)
{
    KWScene* scene = PlainScene::create();
    std::vector<std::string> log;
    scene->pushContentsLayer(RecordingLayer::create("layer", &log));
    scene->changeRunningLayerId(1);
    scene->update(0.25f);
    // The id is taken over even though PlainScene has no way to turn it into a layer. The pushed
    // layer is therefore never the running one and gets no update.
    EXPECT_EQ(scene->getRunningLayerId(), 1);
    EXPECT_EQ(scene->getRunningLayer(), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(KWSceneTest, SuspendAndUrlsReachEveryContentsLayerInOrder)
{
    KWScene* scene = PlainScene::create();
    std::vector<std::string> log;
    scene->pushContentsLayer(RecordingLayer::create("a", &log));
    scene->pushContentsLayer(RecordingLayer::create("b", &log));
    // No running layer is set here, so the calls reach the layers by way of the stack, from the
    // bottom up.
    scene->suspend();
    scene->handleOpenURL("dh://host?x=1");
    EXPECT_EQ(log, (std::vector<std::string>{"a suspend", "b suspend", "a url dh://host?x=1", "b url dh://host?x=1"}));
}

TEST_F(KWSceneTest, ModalAThenBThenDismissLeavesAOnScreen)
{
    KWScene* scene = PlainScene::create();
    ModalLayer* a = ModalLayer::create();
    ModalLayer* b = ModalLayer::create();
    scene->displayModalLayer(a);
    scene->displayModalLayer(b);
    EXPECT_EQ(scene->getDisplayedModalLayer(), b);
    // The stack holds only covered layers; the displayed one is kept apart from it and is not
    // counted.
    EXPECT_EQ(scene->getModalLayerStack()->count(), 1u);
    EXPECT_EQ(a->getParent(), scene) << "the covered layer stays on screen";

    // Dismissing takes the covered layer back off the stack and makes it the displayed one, so the
    // count drops to 0 while a is still on screen.
    scene->dismissModalLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), a);
    EXPECT_EQ(scene->getModalLayerStack()->count(), 0u);
    EXPECT_EQ(a->getParent(), scene);
    EXPECT_EQ(b->getParent(), nullptr);

    scene->dismissModalLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(scene->getModalLayerStack()->count(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);

    // With nothing displayed a further dismissal must be harmless.
    scene->dismissModalLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
}

TEST_F(KWSceneTest, ACloseCallbackThatOpensTheNextDialogKeepsTheStackConsistent)
{
    KWScene* scene = PlainScene::create();
    // The RefPtr holds a reference of its own, so the watcher is there for the callback and for
    // the checks that read its list afterwards.
    engine::RefPtr<ModalWatcher> watcher(engine::createWithInit<ModalWatcher>());
    ModalLayer* under = ModalLayer::create();
    ModalLayer* first = ModalLayer::create();
    ModalLayer* next = ModalLayer::create();
    watcher->scene = scene;
    watcher->next = next;
    first->setActionOfClosedModal(watcher.get(), ENGINE_CALLFUNCO_SELECTOR(ModalWatcher::closedAndOpenNext));

    scene->displayModalLayer(under);
    scene->displayModalLayer(first);
    // The callback displays next in the middle of this call. If first still counted as the
    // displayed layer at that moment, it would be put on the stack as a covered one and come back
    // later.
    scene->dismissModalLayer();

    EXPECT_EQ(watcher->closedLayers, (std::vector<ModalLayer*>{first}));
    EXPECT_EQ(scene->getDisplayedModalLayer(), next);
    // Just under is covered: first is gone, and under was not pushed twice.
    ASSERT_EQ(scene->getModalLayerStack()->count(), 1u);
    EXPECT_EQ(scene->getModalLayerStack()->getObjectAtIndex(0), under);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(next->getParent(), scene);

    // The dialogs now close in the usual order, which shows that the nested display left no stray
    // entry behind.
    scene->dismissModalLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), under);
    scene->dismissModalLayer();
    EXPECT_EQ(scene->getDisplayedModalLayer(), nullptr);
    EXPECT_EQ(scene->getModalLayerStack()->count(), 0u);
}

TEST_F(KWSceneTest, DismissAndDisplayReplacesTheDisplayedLayer)
{
    KWScene* scene = PlainScene::create();
    ModalLayer* a = ModalLayer::create();
    ModalLayer* b = ModalLayer::create();
    scene->displayModalLayer(a);
    // A null replacement changes nothing; the displayed layer is not dismissed for it.
    scene->dismissAndDisplayModalLayer(nullptr);
    EXPECT_EQ(scene->getDisplayedModalLayer(), a);
    scene->dismissAndDisplayModalLayer(b);
    EXPECT_EQ(scene->getDisplayedModalLayer(), b);
    // The replaced layer is removed and not covered, so a later dismissal would not bring it back.
    EXPECT_EQ(scene->getModalLayerStack()->count(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(KWSceneTest, HeaderHideThenRestoreStaysHidden)
{
    KWScene* scene = PlainScene::create();
    HeaderLayer* header = scene->getHeaderLayer();

    // Hiding and showing store the new state for restoreHeader unless false is passed. Here the
    // hide is stored and the following display is not, so restoring hides the header again.
    scene->hideHeader();
    scene->displayHeader(false);
    EXPECT_TRUE(header->isVisible());
    scene->restoreHeader();
    EXPECT_FALSE(header->isVisible()) << "the hide stored the hidden state";
    EXPECT_EQ(header->getScale(), 0.0f);

    // The reverse case: the display is stored and the hide is not, so restoring brings the header
    // back at its default scale.
    scene->displayHeader();
    scene->hideHeader(false);
    scene->restoreHeader();
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->getScale(), HeaderLayer::DEFAULT_SCALE);

    scene->hideFooter();
    EXPECT_FALSE(scene->getFooterLayer()->isVisible());
    scene->displayFooter();
    EXPECT_TRUE(scene->getFooterLayer()->isVisible());
}

TEST_F(KWSceneTest, TouchTimeCountsMillisecondsOfClockTime)
{
    KWScene* scene = PlainScene::create();
    // The count starts when the scene is created, before there has been a touch.
    EXPECT_EQ(scene->diffTouchTimeval(), 0);
    engine::Clock::advance(1.5);
    EXPECT_EQ(scene->diffTouchTimeval(), 1500);
    scene->updateTouchTimeval();
    // 0.0255 seconds are 25.5 milliseconds, and the fraction is cut off, not rounded to 26. The
    // earlier 1500 are gone because updateTouchTimeval started the count afresh.
    engine::Clock::advance(0.0255);
    EXPECT_EQ(scene->diffTouchTimeval(), 25);
}

TEST_F(KWSceneTest, ToTitleSwitchesToTheTitleScene)
{
    KWScene* scene = PlainScene::create();
    director()->runWithScene(scene);
    _driver.stepFrames(1);
    scene->toTitle(nullptr);
    // The switch takes effect with a frame, so the running scene is only looked at after this
    // step.
    _driver.stepFrames(1);
    auto* title = dynamic_cast<TitleScene*>(director()->getRunningScene());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getSceneId(), scene_def::SCENE_TITLE);
}

TEST_F(KWSceneTest, ToStoreOpensTheStoreStopsTheSoundAndShowsTheNotice)
{
    KWScene* scene = PlainScene::create();
    director()->runWithScene(scene);
    _driver.stepFrames(1);
    // Calls made while the scene entered are dropped, so the first entry below belongs to toStore.
    _platform->clearCalls();
    scene->toStore(nullptr);
    _driver.stepFrames(1);
    ASSERT_FALSE(_platform->callTexts().empty());
    EXPECT_EQ(_platform->callTexts().front(), "launchUrl(market://details?id=" + KWScene::getStorePackageId() + ")");
    bool stoppedEffects = false;
    // The stop may come anywhere among the audio calls, so the whole list is searched and its
    // position is left open.
    for (const auto& call : _audio->calls()) {
        stoppedEffects = stoppedEffects || call.name == "stopAllEffects";
    }
    EXPECT_TRUE(stoppedEffects);
    EXPECT_TRUE(SceneManager::sharedManager()->isRunningScene(scene_def::SCENE_ATTENTION));
}

} // namespace
