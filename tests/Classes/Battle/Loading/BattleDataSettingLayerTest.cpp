/*
 * Checks how the stored battle start document decides which loading layer the host builds, and how
 * the host passes updates and its start and finish animations on to that layer. A test writes the
 * document first and then calls host(), which creates the host, puts it on the scene and lets it
 * read what was stored. Without a readable document there is no inner layer, and the host must
 * then report its animations as finished. The last test leaves the host out and examines the
 * progress text of the picture layer directly.
 */
#include "LoadingScreenFixture.h"

#include "Battle/Loading/BattleDataSettingLayer.h"
#include "Battle/Loading/BattleLoadingImageLayer.h"
#include "Battle/Loading/BattleLoadingIntroductionLayer.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

constexpr int kStart = BattleDataSettingLayer::ACTION_ID_START;
constexpr int kFinish = BattleDataSettingLayer::ACTION_ID_FINISH;

class BattleDataSettingLayerTest : public LoadingScreenFixture {
protected:
    // The host on the scene, set up from what the writable folder holds.
    BattleDataSettingLayer* host()
    {
        // Reads the stored document during setup, so the document must be written before this
        // call. Each call makes a new host; an earlier one stays on the scene until it is removed.
        _host = BattleDataSettingLayer::create();
        _scene->addChild(_host.get());
        _host->setupWithJSON();
        return _host.get();
    }

    // A battle file whose "stage_data_dic" is the given text, written as the battle start writes it.
    void keepStageText(const std::string& text)
    {
        // The outer file stays well formed and only the stage text inside it may be malformed, so
        // the host gets as far as parsing that text.
        auto* document = engine::Dictionary::create();
        document->setObject(engine::String::create(text), "stage_data_dic");
        SaveData* save = SaveData::create(BattleDataManager::kBattleJsonFileName);
        save->setData(document);
        ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(save, false));
    }

    // The percentage of a progress text " 12.34％ [n]", and its phase.
    static double percentageOf(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
    // For " 48.20％ [13]" this gives "[13]", while percentageOf gives 48.2 because strtod skips the
    // space and stops at the percent sign. A text without a bracket makes substr throw.
    static std::string phaseOf(const std::string& text) { return text.substr(text.find('[')); }

    engine::RefPtr<BattleDataSettingLayer> _host;
};

// `members` is JSON text placed into the battle start document; `loadingLayer` is the class name
// expected for the host's inner layer.
struct ChoiceCase {
    const char* name;
    const char* members;
    const char* loadingLayer;
};

void PrintTo(const ChoiceCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoadingLayerChoiceTest : public BattleDataSettingLayerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LoadingLayerChoiceTest, TheDocumentChoosesTheLoadingLayer)
{
    keepBattleStart(battleStartWith(GetParam().members));
    host();
    EXPECT_EQ(className(_host->getBaseLayer()), GetParam().loadingLayer);
    ASSERT_NE(_host->getBaseLayer(), nullptr);
    EXPECT_EQ(_host->getBaseLayer()->getParent(), _host.get());
    EXPECT_EQ(_host->getContentSize(), KWScene::getVisibleSize());
}

// Only an object under "loading_character" selects the introduction layer. The plain text "Orc" is
// treated like a missing character and leads to the picture layer.
INSTANTIATE_TEST_SUITE_P(Documents, LoadingLayerChoiceTest,
                         ::testing::Values(ChoiceCase{"Character", R"("loading_character": {"name": "Orc"})",
                                                      "BattleLoadingIntroductionLayer"},
                                           ChoiceCase{"NoCharacter", R"("loading_id": "2")", "BattleLoadingImageLayer"},
                                           ChoiceCase{"CharacterNotAnObject", R"("loading_character": "Orc")",
                                                      "BattleLoadingImageLayer"}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(BattleDataSettingLayerTest, ThePictureLayerIsUpdatedOnceWhenItIsBuilt)
{
    keepBattleStart(battleStartWith(R"("loading_id": "2")"));
    host();
    auto* picture = dynamic_cast<BattleLoadingImageLayer*>(_host->getBaseLayer());
    ASSERT_NE(picture, nullptr);
    // The total counts updates, not seconds: setup has already run one, and the 1/60 s update
    // below raises it by a whole 1.0.
    EXPECT_FLOAT_EQ(picture->getTotalElapsed(), 1.0f);
    EXPECT_TRUE(textureOf(picture->getMainSprite()).ends_with("images/battle_loading/2.png"));
    _host->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(picture->getTotalElapsed(), 2.0f) << "the host forwards its update";
}

TEST_F(BattleDataSettingLayerTest, WithoutAReadableDocumentThereIsNoLoadingLayerAndNothingToWaitFor)
{
    // The empty entry stands for no stored file and must come first, because the later rounds
    // leave one behind. The last entry is an object that lacks its closing brace.
    for (const char* stage : {"", "not json", "{\"error_cd\": 0"}) {
        SCOPED_TRACE(stage);
        if (*stage != '\0') {
            keepStageText(stage);
        }
        host();
        EXPECT_EQ(_host->getBaseLayer(), nullptr);
        EXPECT_EQ(_host->getChildrenCount(), 0u);
        // With no inner layer, update and both animations have nothing to act on. They must count
        // as finished at once, or whoever waits on the host would wait forever.
        _host->update(0.0f);
        _host->playStartAction();
        EXPECT_TRUE(_host->isFinishedAction(kStart));
        _host->playFinishAction();
        EXPECT_TRUE(_host->isFinishedAction(kFinish));
        // Takes this round's host off the scene before the next round adds its own.
        _host->removeFromParent();
    }
}

TEST_F(BattleDataSettingLayerTest, TheHostWaitsOnItsLoadingLayersAnimations)
{
    // No members are needed: a document without "loading_character" already gives the picture
    // layer.
    keepBattleStart(battleStartWith(""));
    host();
    _host->playStartAction();
    EXPECT_FALSE(_host->isFinishedAction(kStart));
    // 40 frames leave some room, as the picture layer's own tests expect each of its fades to end
    // within 32.
    EXPECT_TRUE(_driver.stepUntil([&] { return _host->isFinishedAction(kStart); }, 40));
    _host->playFinishAction();
    EXPECT_FALSE(_host->isFinishedAction(kFinish));
    EXPECT_TRUE(_driver.stepUntil([&] { return _host->isFinishedAction(kFinish); }, 40));
}

TEST_F(BattleDataSettingLayerTest, TheProgressTextFollowsThePhaseWithASmallRandomPart)
{
    BattleLoadingImageLayer* layer = BattleLoadingImageLayer::create();
    // The base is the phase out of 27 in percent, plus a random part of up to 1. Phase 13 gives 13
    // / 27 = 48.148, so the text lies between about 48.15 and 49.15, and the limits allow 0.01 for
    // rounding. At phase 27 the cap leaves just 100.
    const struct {
        int phase;
        double low;
        double high;
    } phases[] = {{0, 0.0, 1.0}, {13, 48.14, 49.16}, {27, 100.0, 100.0}};
    // Twenty seeds try the limits with different random parts, and fixed seeds make a failure
    // repeatable.
    for (long seed = 1; seed <= 20; ++seed) {
        engine::Random::srand48(seed);
        for (const auto& row : phases) {
            dataManager()->changeDataSettingPhase(row.phase);
            const std::string text = layer->createProgressString();
            SCOPED_TRACE(text);
            EXPECT_EQ(text.front(), ' ');
            EXPECT_NE(text.find("\xEF\xBC\x85 "), std::string::npos) << "the full-width percent sign";
            EXPECT_EQ(phaseOf(text), "[" + std::to_string(row.phase) + "]");
            EXPECT_GE(percentageOf(text), row.low);
            EXPECT_LE(percentageOf(text), row.high);
        }
    }
    // The whole text can be compared here because the cap hides the random part.
    dataManager()->changeDataSettingPhase(27);
    EXPECT_EQ(layer->createProgressString(), " 100.00\xEF\xBC\x85 [27]") << "capped at 100";
}

} // namespace
