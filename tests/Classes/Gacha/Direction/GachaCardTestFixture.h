#pragma once

#include "Classes/Gacha/Direction/GachaSceneTestFixture.h"

#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/StringTranslator.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaResultLayer.h"
#include "Gacha/Direction/GachaScene.h"
#include "Gacha/Direction/GachaUnitListLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The result cards and the list of drawn units inside a real draw scene: the scene holds a record
// read from the test's document (so it fetches nothing), an empty bottom layer, and the layers come
// and go through the scene's own sequence operations, as in a draw. The server half of the pack
// gives the layouts and pictures; the texts and the card sound are the test's own.
class GachaCardTestFixture : public GachaSceneTestFixture {
protected:
    static constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>ConnectionError_Retry</key><string>[retry]</string>
    <key>ConnectionError_Retry_Contact</key><string>[contact]</string>
    <key>GachaUnitListLayer_001</key><string>[fix]</string>
    <key>GachaUnitListLayer_002</key><string>[again]</string>
    <key>GachaUnitListLayer_003</key><string>[return]</string>
    <key>GachaRetryLayer_001</key><string>[yes]</string>
    <key>GachaRetryLayer_002</key><string>[no]</string>
</dict>
</plist>
)";
    static constexpr const char* kCardSound = "sounds/se/se_gacha_card_test.mp3";
    static constexpr const char* kResultUrl = "/gacha/result";

    void SetUp() override
    {
        GachaSceneTestFixture::SetUp();
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(kTexts,
                                                                        _dir.file("pack/localize/strings_eng.plist")));
        StringTranslator::Destroy();
        ASSERT_TRUE(testsupport::writeSoundMapping(_dir.file("pack/"), {{"516", kCardSound}}, true));
        _audio = testsupport::recordAudio();
    }

    void TearDown() override
    {
        testsupport::stopRecordingAudio();
        GachaSceneTestFixture::TearDown();
        StringTranslator::Destroy();
    }

    // One drawn unit's keys: card 1000 + n with standing picture of the same id (the pack has
    // 1001 to 1003), named "Unit n".
    struct Unit {
        int rare = 2;
        int rareMax = 5;
        bool isNew = false;
        // 0: the same as the card.
        int picId = 0;
        bool reverse = false;
        // 0: 1000 + n.
        int cardId = 0;
    };

    // A draw document of `units`, with extra draw-wide members (a JSON fragment, "" for none).
    static std::string drawOf(const std::vector<Unit>& units, const std::string& extra = "",
                              const std::string& resultUrl = kResultUrl)
    {
        std::string json = R"({"error_cd": 100000, "RESULT_URL": ")" + resultUrl +
                           R"(", "UNIT_CNT": )" + std::to_string(units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit& unit = units[i];
            const std::string n = std::to_string(i + 1);
            const int card = unit.cardId != 0 ? unit.cardId : 1000 + static_cast<int>(i) + 1;
            json += ", \"CARD_ID" + n + "\": " + std::to_string(card) + ", \"NAME" + n + "\": \"Unit " + n + "\"" +
                    ", \"RARE" + n + "\": " + std::to_string(unit.rare) + ", \"RARE_MAX" + n +
                    "\": " + std::to_string(unit.rareMax) + ", \"IS_NEW" + n + "\": " + (unit.isNew ? "1" : "0") +
                    ", \"PIC_ID" + n + "\": " + std::to_string(unit.picId != 0 ? unit.picId : card) +
                    ", \"IS_REVERSE" + n + "\": " + (unit.reverse ? "true" : "false") + ", \"ATTRI" + n +
                    "\": 2, \"COST" + n + "\": " + std::to_string(10 + i) + ", \"HP" + n + "\": 1200, \"ATK" + n +
                    "\": 340, \"DEF" + n + "\": 210, \"RE" + n + "\": 90, \"SPD" + n + "\": 77, \"PIC_X" + n +
                    "\": 300, \"PIC_Y" + n + "\": 640, \"MESSAGE" + n + "\": \"Hello " + n + "\"" +
                    ", \"COMMAND_LEADER" + n + "\": \"Lead " + n + "\", \"COMMAND_LEADER_MESSAGE" + n +
                    "\": \"Leads " + n + "\"";
        }
        if (!extra.empty()) {
            json += ", " + extra;
        }
        return json + "}";
    }

    static std::vector<Unit> unitsOf(int count) { return std::vector<Unit>(static_cast<std::size_t>(count)); }

    // The draw scene running with the record of the document and its empty bottom layer.
    GachaScene* startDraw(const std::string& document)
    {
        auto* scene = dynamic_cast<GachaScene*>(SceneManager::sharedManager()->create(scene_def::SCENE_GACHA));
        if (scene == nullptr) {
            return nullptr;
        }
        engine::RefPtr<GachaData> record(GachaData::create());
        record->setup(KWJSON::createWithJSONString(document.c_str()));
        scene->setGachaData(record.get());
        director()->runWithScene(scene);
        _driver.stepFrames(2);
        scene->pushContentsLayer(KWLayer::create());
        return scene;
    }

    // The draw of the document after one of the scene's steps (the first card as after the doors,
    // the list as after a Skip on them): the layer of that step, or null.
    template <typename T> T* startAt(const std::string& document, void (GachaScene::*step)())
    {
        GachaScene* scene = startDraw(document);
        if (scene == nullptr) {
            return nullptr;
        }
        (scene->*step)();
        _driver.stepFrames(1);
        return topAs<T>();
    }

    GachaResultLayer* startAtFirstCard(const std::string& document)
    {
        return startAt<GachaResultLayer>(document, &GachaScene::nextResultLayer);
    }

    GachaUnitListLayer* startAtList(const std::string& document)
    {
        return startAt<GachaUnitListLayer>(document, &GachaScene::nextUnitListLayer);
    }

    // The back key reaches the layer, which ignores it: the draw stays where it was.
    void expectTheBackKeyIgnoredBy(KWLayer* layer, KeyEventHandleLayerObserver* observer)
    {
        KeyEventHandleLayer* keys = gachaScene()->getHandleLayer();
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ(keys->getTargetObserver(), observer);
        _touches.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(2);
        EXPECT_EQ(topAs<KWLayer>(), layer);
        EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_GACHA);
        EXPECT_EQ(alertOnScreen(), nullptr);
    }

    template <typename T> static T* topAs()
    {
        GachaScene* scene = gachaScene();
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr && stack->count() > 0 ? dynamic_cast<T*>(stack->getLastObject()) : nullptr;
    }

    static std::size_t stackSize()
    {
        GachaScene* scene = gachaScene();
        engine::Array* stack = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        return stack != nullptr ? stack->count() : 0;
    }

    static std::string running(BattleResultLayoutLayer* layer)
    {
        engine::AnimationManager* manager = layer != nullptr ? layer->getAnimationManager() : nullptr;
        return manager != nullptr ? manager->getRunningSequenceName() : "(none)";
    }

    // Frames until the layer plays no timeline of those named.
    bool untilNotRunning(BattleResultLayoutLayer* layer, std::initializer_list<const char*> names)
    {
        return _driver.stepUntil(
            [&] {
                const std::string now = running(layer);
                for (const char* name : names) {
                    if (now == name) {
                        return false;
                    }
                }
                return true;
            },
            600);
    }

    bool untilIdle(GachaResultLayer* card) { return untilNotRunning(card, {"start", "change"}); }

    static std::string labelText(GachaResultLayer* card, const char* member)
    {
        engine::Label* label = card != nullptr ? card->getLabel(member) : nullptr;
        return label != nullptr ? label->getString() : "(none)";
    }

    // The web scene has taken over and asked the server for the page of that URL (a path).
    bool handedOverTo(const std::string& url) { return leftFor(url.rfind('/', 0) == 0 ? url.substr(1) : url); }

    int cardSounds() const { return testsupport::audioCallCount(_audio, "playEffect", kCardSound); }

    engine::NullAudioBackend* _audio = nullptr;
};
