/*
 * Drives the act info panel by calling its handlers directly and checks what it then shows,
 * records and reports. The fixture loads the layer from its layout, makes an empty retry data
 * object and attaches an observer that records each change of the retry switch. The retry data
 * reaches the layer only when a test passes it to update(); until then the switches have nothing
 * to toggle. A tap is judged from the flag in the retry data, the observer's list and the number
 * of decide sounds among the recorded audio calls.
 */
#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Battle/BattleQuestRetryData.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Battle/Stage/BattleActInfoLayerObserver.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/ResourcePack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct RecordingObserver : BattleActInfoLayerObserver {
    void onChangedRetryEnable(bool on) override { changes.push_back(on); }
    std::vector<bool> changes;
};

// The panel read from the server half of the pack.
class BattleActInfoLayerTest : public SceneTestFixture {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        // The layout and its pictures are looked up through this path, so it is added before the
        // layer is created.
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        _retry = BattleQuestRetryData::create();
        _layer = BattleActInfoLayer::createFromCcbi();
        // A fatal failure in SetUp keeps the test body from running, so the tests use _layer
        // without checking it again.
        ASSERT_NE(_layer.get(), nullptr);
        _layer->setObserver(&_observer);
    }

    int decideSounds() const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            // The comparison adds 1 for each call that names the sound and 0 for the others.
            count += call.text().find("sounds/web/se/dec.mp3") != std::string::npos;
        }
        return count;
    }

    // Gives "(none)" for a missing sprite or texture, so a failed binding shows up as a failed
    // comparison instead of a null access.
    static std::string textureOf(engine::Sprite* sprite)
    {
        return sprite != nullptr && sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "(none)";
    }

    engine::RefPtr<BattleQuestRetryData> _retry;
    engine::RefPtr<BattleActInfoLayer> _layer;
    RecordingObserver _observer;
};

TEST_F(BattleActInfoLayerTest, TheLayoutBindsEveryPartOfThePanel)
{
    EXPECT_NE(_layer->getRecoveryItemButton(), nullptr);
    EXPECT_NE(_layer->getRecoveryItemSprite(), nullptr);
    EXPECT_NE(_layer->getRecoveryItemCntLabel(), nullptr);
    EXPECT_NE(_layer->getRetryButton(), nullptr);
    EXPECT_NE(_layer->getRetrySprite(), nullptr);
    EXPECT_NE(_layer->getActLabel(), nullptr);
    EXPECT_NE(_layer->getUseActLabel(), nullptr);
}

TEST_F(BattleActInfoLayerTest, TheActIsRedOnlyWhileItIsBelowTheActOneRunUses)
{
    // 5 of 5 is the boundary: an act equal to the cost is enough and stays white, while 4 of 5
    // turns red.
    const struct {
        int act;
        int useAct;
        engine::Color3B colour;
    } cases[] = {{4, 5, engine::Color3B::RED}, {5, 5, engine::Color3B::WHITE}, {60, 5, engine::Color3B::WHITE}};
    for (const auto& c : cases) {
        _layer->setActDataForDisplay(c.act, 99, c.useAct);
        EXPECT_EQ(_layer->getActLabel()->getString(), std::to_string(c.act));
        EXPECT_EQ(_layer->getUseActLabel()->getString(), std::to_string(c.useAct));
        EXPECT_EQ(_layer->getActLabel()->getColor(), c.colour) << c.act << " of " << c.useAct;
    }
}

TEST_F(BattleActInfoLayerTest, UpdateShowsTheRetryDataItKeeps)
{
    _retry->setAct(4);
    _retry->setUseAct(5);
    _retry->setRecoveryItemNum(3);
    _retry->setUseRecoveryItemFlg(1);
    _retry->setUseRetryFlg(0);
    _layer->update(_retry.get());
    EXPECT_EQ(_layer->getRetryData(), _retry.get());
    EXPECT_EQ(_layer->getRecoveryItemCntLabel()->getString(), "3");
    EXPECT_EQ(_layer->getActLabel()->getColor(), engine::Color3B::RED);
    // The two pictures differ by one underscore: flag 1 shows icon_retry.png, flag 0
    // icon_retry_.png. Neither name is contained in the other, so find() tells them apart.
    EXPECT_NE(textureOf(_layer->getRecoveryItemSprite()).find("icon_retry.png"), std::string::npos);
    EXPECT_NE(textureOf(_layer->getRetrySprite()).find("icon_retry_.png"), std::string::npos);
}

TEST_F(BattleActInfoLayerTest, TappingRetryTwiceComesBackAndTellsTheObserverTwice)
{
    _layer->update(_retry.get());
    // The picture before the first tap is the reference: one tap must change it and the second
    // must bring it back.
    const std::string first = textureOf(_layer->getRetrySprite());
    _layer->actionOfRetry(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_retry->getUseRetryFlg(), 1);
    EXPECT_NE(textureOf(_layer->getRetrySprite()), first);
    _layer->actionOfRetry(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_retry->getUseRetryFlg(), 0);
    EXPECT_EQ(textureOf(_layer->getRetrySprite()), first);
    EXPECT_EQ(_observer.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(decideSounds(), 2);
}

TEST_F(BattleActInfoLayerTest, TheRecoverySwitchTogglesItsFlagAndTellsNobody)
{
    _layer->update(_retry.get());
    _layer->actionOfRecoveryItem(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_retry->getUseRecoveryItemFlg(), 1);
    _layer->actionOfRecoveryItem(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(_retry->getUseRecoveryItemFlg(), 0);
    // The flag changes and the sound plays as for the retry switch, but the observer hears
    // nothing.
    EXPECT_TRUE(_observer.changes.empty());
    EXPECT_EQ(decideSounds(), 2);
}

// update() has not run yet, so both handlers meet a null retry data and must leave before playing
// a sound. Passing null to update() must be harmless too.
TEST_F(BattleActInfoLayerTest, WithoutRetryDataTheSwitchesDoNothing)
{
    _layer->actionOfRetry(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _layer->actionOfRecoveryItem(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    _layer->update(nullptr);
    EXPECT_TRUE(_observer.changes.empty());
    EXPECT_EQ(decideSounds(), 0);
}

TEST_F(BattleActInfoLayerTest, ANodeOfTheWrongKindIsLeftUnbound)
{
    // Made without the layout, so no member is bound yet. A sprite offered as "Act" is refused and
    // the label stays null; the setter calls after each refusal pass simply by coping with the
    // unbound member.
    engine::RefPtr<BattleActInfoLayer> layer = BattleActInfoLayer::create();
    EXPECT_FALSE(layer->onAssignMember(layer.get(), "Act", engine::Sprite::create()));
    EXPECT_EQ(layer->getActLabel(), nullptr);
    layer->setActDataForDisplay(1, 2, 3);
    EXPECT_FALSE(layer->onAssignMember(layer.get(), "RetryBottonSprite", engine::Node::create()));
    layer->setRetryEnable(true);
}

} // namespace
