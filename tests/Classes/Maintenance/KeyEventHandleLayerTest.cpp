/*
 * Checks how the scene's key layer hands Back and Menu presses to registered screens, and what it
 * does when none is registered. The fixture runs the title scene, takes the layer from it and
 * injects key presses. Results are read from two sides: the keys a recording screen has stored,
 * and the dialog calls the platform activity has logged. The layer serves the most recently added
 * object that can take keys, so the order of adding and removing observers decides each expected
 * result.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "support/TouchInjector.h"

#include <string>
#include <vector>

namespace {

// A screen that takes the keys and remembers them.
class RecordingScreen : public engine::Ref, public KeyEventHandleLayerObserver {
public:
    bool init() { return true; }
    void keyClick(int key) override { keys.push_back(key); }

    std::vector<int> keys;
};

// Something registered that is no key observer.
class PlainObject : public engine::Ref {
public:
    bool init() { return true; }
};

using Keys = std::vector<int>;

class KeyEventHandleLayerTest : public SceneTestFixture {
protected:
    KeyEventHandleLayerTest() : SceneTestFixture(1.0f / 60.0f) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        _scene = SceneManager::sharedManager()->create(scene_def::SCENE_TITLE);
        ASSERT_NE(_scene, nullptr);
        director()->runWithScene(_scene);
        _driver.stepFrames(1);
        _keys = _scene->getHandleLayer();
        ASSERT_NE(_keys, nullptr);
        // Starting the scene may leave platform calls in the log; they are dropped here so that
        // the tests see just what their key presses cause.
        _activity->clearCalls();
    }

    void press(engine::KeyCode code) { _touches.pressKey(code); }

    std::vector<std::string> dialogs() const
    {
        std::vector<std::string> shown;
        for (const std::string& call : _activity->callTexts()) {
            // Finding the text at position 0 makes this a prefix test, so the dialog's arguments
            // stay in the kept string for comparison.
            if (call.rfind("sShowDialog", 0) == 0) {
                shown.push_back(call);
            }
        }
        return shown;
    }

    testsupport::TouchInjector _touches{_driver};
    engine::RefPtr<RecordingScreen> _first{engine::createWithInit<RecordingScreen>()};
    engine::RefPtr<RecordingScreen> _second{engine::createWithInit<RecordingScreen>()};
    KWScene* _scene = nullptr;
    KeyEventHandleLayer* _keys = nullptr;
};

TEST_F(KeyEventHandleLayerTest, TheBackKeyReachesOnlyTheLastScreenThenTheEarlierOneAfterItLeaves)
{
    _keys->addObserver(_first.get());
    _keys->addObserver(_second.get());

    press(engine::KeyCode::Back);
    EXPECT_EQ(_second->keys, Keys{KeyEventHandleLayerObserver::KEY_BACK});
    EXPECT_TRUE(_first->keys.empty());

    _keys->removeObserver(_second.get());
    press(engine::KeyCode::Back);
    // Menu goes to the same target as Back, so the remaining screen records both in order.
    press(engine::KeyCode::Menu);
    EXPECT_EQ(_first->keys, (Keys{KeyEventHandleLayerObserver::KEY_BACK, KeyEventHandleLayerObserver::KEY_MENU}));
    EXPECT_EQ(_second->keys, Keys{KeyEventHandleLayerObserver::KEY_BACK});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(KeyEventHandleLayerTest, WithNoScreenTheBackKeyAsksToQuitAndTheMenuKeyDoesNothing)
{
    press(engine::KeyCode::Menu);
    EXPECT_TRUE(_activity->callTexts().empty());

    press(engine::KeyCode::Back);
    EXPECT_EQ(dialogs(), std::vector<std::string>{"sShowDialog(destroy, )"});

    // A screen that has gone leaves the layer with none again.
    _keys->addObserver(_first.get());
    _keys->removeObserver(_first.get());
    press(engine::KeyCode::Back);
    // The log was not cleared after the first Back, so the count covers both quit dialogs.
    EXPECT_EQ(dialogs().size(), 2u);
    EXPECT_TRUE(_first->keys.empty());
}

TEST_F(KeyEventHandleLayerTest, OtherKeysReachNobody)
{
    _keys->addObserver(_first.get());
    for (engine::KeyCode code : {engine::KeyCode::Backspace, engine::KeyCode::Tab, engine::KeyCode::Enter}) {
        press(code);
    }
    EXPECT_TRUE(_first->keys.empty());
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(KeyEventHandleLayerTest, TheTargetIsTheLastObjectThatIsAKeyObserver)
{
    engine::RefPtr<PlainObject> plain(engine::createWithInit<PlainObject>());
    EXPECT_EQ(_keys->getTargetObserver(), nullptr);
    _keys->addObserver(plain.get());
    EXPECT_EQ(_keys->getTargetObserver(), nullptr) << "an object that takes no keys is no target";
    _keys->addObserver(_first.get());
    // The plain object is now the newest entry, yet the target stays the screen before it: entries
    // that take no keys are passed over in the search, not treated as the end of it.
    _keys->addObserver(plain.get());
    EXPECT_EQ(_keys->getTargetObserver(), _first.get());

    press(engine::KeyCode::Back);
    EXPECT_EQ(_first->keys, Keys{KeyEventHandleLayerObserver::KEY_BACK});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(KeyEventHandleLayerTest, AScreenAddedTwiceStaysUntilRemovedTwice)
{
    _keys->addObserver(_first.get());
    _keys->addObserver(_second.get());
    _keys->addObserver(_first.get());
    _keys->addObserver(nullptr);
    // The duplicate is counted and the null is not: first, second, first makes three.
    ASSERT_EQ(_keys->getObservers()->count(), 3u);
    EXPECT_EQ(_keys->getTargetObserver(), _first.get());

    // One call drops one registration, and the earlier one. From first, second, first the list
    // becomes second, first, which is why the first screen is still the target afterwards.
    _keys->removeObserver(_first.get());
    _keys->removeObserver(nullptr);
    EXPECT_EQ(_keys->getObservers()->count(), 2u);
    EXPECT_EQ(_keys->getTargetObserver(), _first.get()) << "one registration is left";

    _keys->removeObserver(_first.get());
    EXPECT_EQ(_keys->getTargetObserver(), _second.get());
    _keys->removeObserver(_second.get());
    // Removing an observer that is no longer registered leaves the list as it is.
    _keys->removeObserver(_second.get());
    EXPECT_EQ(_keys->getTargetObserver(), nullptr);
    EXPECT_EQ(_keys->getObservers()->count(), 0u);
}

TEST_F(KeyEventHandleLayerTest, KeysWhileTheLayerIsOffStageReachNobodyAndComeBackOnReentry)
{
    _keys->addObserver(_first.get());
    // This reference keeps the layer alive once its parent lets go of it; without it the layer
    // could be destroyed before it is added back.
    engine::RefPtr<KeyEventHandleLayer> keys(_keys);
    engine::Node* parent = keys->getParent();
    keys->removeFromParent();

    press(engine::KeyCode::Back);
    press(engine::KeyCode::Menu);
    EXPECT_TRUE(_first->keys.empty());
    EXPECT_TRUE(dialogs().empty());

    parent->addChild(keys.get());
    press(engine::KeyCode::Back);
    // A single Back proves two things: the registration survived the time off stage, and the keys
    // pressed meanwhile were not saved up for later.
    EXPECT_EQ(_first->keys, Keys{KeyEventHandleLayerObserver::KEY_BACK});
}

TEST_F(KeyEventHandleLayerTest, ALayerNeverOnStageHearsNoKeys)
{
    engine::RefPtr<KeyEventHandleLayer> loose(KeyEventHandleLayer::create());
    ASSERT_TRUE(loose);
    // The scene's own layer has no observer and would answer Back with the quit dialog, so it
    // leaves the stage to let the loose layer be tested alone.
    _keys->removeFromParent();
    loose->addObserver(_first.get());

    press(engine::KeyCode::Back);
    EXPECT_TRUE(_first->keys.empty());
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
