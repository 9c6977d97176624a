#pragma once

#include "Classes/EquipMenu/Make/Direction/DirectionSceneTestFixture.h"

#include "Core/Scene/KWLayer.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaLayer.h"
#include "Gacha/Direction/GachaScene.h"
#include "Web/WebScene.h"

#include "engine/base/Array.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "support/JavaCalls.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The gacha draw against the loopback server: a draw document is answered on the draw path, the
// scene entered, and the contents stack read back by class.
class GachaSceneTestFixture : public DirectionSceneTestFixture {
public:
    // A draw document of count units (numbered keys 1 to count, up to three of them filled) with
    // the given members added, such as R"("EFFECT_ID2": 2)".
    static std::string draw(int count, const std::string& extra = "")
    {
        // The members given come first: of a member named twice, the first is read.
        std::string json = "{" + (extra.empty() ? "" : extra + ", ") +
                           R"("error_cd": 100000, "RESULT_URL": "/gacha/result", "EFFECT_NAME": "effect_normal", )"
                           R"("UNIT_CNT": )" +
                           std::to_string(count);
        for (int n = 1; n <= count && n <= 3; ++n) {
            const std::string i = std::to_string(n);
            json += R"(, "CARD_ID)" + i + R"(": 1001)" + i + R"(, "NAME)" + i + R"(": "Unit )" + i + R"(", "RARE)" + i +
                    R"(": 3)";
        }
        return json + "}";
    }

protected:
    static constexpr const char* kPath = "gachaj/draw/1";
    static constexpr const char* kResultPath = "gacha/result";

    void SetUp() override
    {
        DirectionSceneTestFixture::SetUp();
        _platform = dynamic_cast<engine::HeadlessPlatformSupportJava*>(&engine::JavaBridge::getInstance().platformSupport());
        ASSERT_NE(_platform, nullptr);
        _platform->clearCalls();
    }

    void TearDown() override
    {
        GachaScene::_accessUrl.clear();
        WebScene::_accessUrl.clear();
        DirectionSceneTestFixture::TearDown();
    }

    GachaScene* enterWith(const std::string& body)
    {
        GachaScene::_accessUrl = kPath;
        _server.setRoute(kPath, body);
        return enter<GachaScene>(scene_def::SCENE_GACHA);
    }

    // The stack while the doors wait.
    static std::vector<std::string> doorStack() { return {"KWLayer", "GachaLayer"}; }

    static GachaScene* gachaScene() { return GachaScene::running(); }

    // The classes of the contents stack, bottom first.
    static std::vector<std::string> stack()
    {
        std::vector<std::string> classes;
        GachaScene* scene = gachaScene();
        engine::Array* layers = scene != nullptr ? scene->getContentsLayerStack() : nullptr;
        for (std::size_t i = 0; layers != nullptr && i < layers->count(); ++i) {
            classes.push_back(static_cast<KWLayer*>(layers->getObjectAtIndex(i))->getDumpClassName());
        }
        return classes;
    }

    static GachaLayer* doors()
    {
        return gachaScene() != nullptr ? gachaScene()->getGachaLayer() : nullptr;
    }

    // The web scene shows and has asked the server for the page.
    bool leftFor(const std::string& path)
    {
        _driver.stepFrames(2);
        if (shownScene() == nullptr || shownScene()->getSceneId() != scene_def::SCENE_WEB) {
            return false;
        }
        return _driver.stepUntil([&] { return requestsTo(path) > 0; }, 600);
    }

    std::vector<std::vector<std::string>> vibrations() const
    {
        return testsupport::javaCallArguments(*_platform, "vibrate");
    }

    engine::HeadlessPlatformSupportJava* _platform = nullptr;
    testsupport::TouchInjector _touches{_driver};
};
