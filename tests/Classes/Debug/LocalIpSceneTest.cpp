#include "Classes/Debug/DebugServerSceneFixture.h"

#include "Connection/KWHttpConnectionExt.h"
#include "Connection/ServerSettings.h"
#include "Debug/LocalIpScene.h"
#include "Debug/Scene.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kTyped = "https://10.0.2.2:8443/";

class LocalIpSceneTest : public DebugServerSceneFixture {
protected:
    LocalIpScene* openScene()
    {
        _scene = open<LocalIpScene>(scene_def::SCENE_LOCAL_IP);
        return _scene;
    }

    engine::EditBox* box() const
    {
        TestBattleEditBox* widget = _scene != nullptr ? _scene->getEditBox() : nullptr;
        return widget != nullptr ? widget->getEditBox() : nullptr;
    }

    // The developer empties the box, types the address and leaves the box.
    void typeAddress(const std::string& address, bool withReturn)
    {
        box()->setText("");
        box()->simulateTyping(address);
        if (withReturn) {
            box()->simulateReturn();
        } else {
            box()->simulateEnd();
        }
    }

    static std::string stored()
    {
        engine::UserDefault::destroyInstance();
        return engine::UserDefault::getInstance()->getStringForKey("localIp", "(none)");
    }

    LocalIpScene* _scene = nullptr;
};

TEST_F(LocalIpSceneTest, AFreshInstallShowsTheGameServerRootAndStoresNothing)
{
    ASSERT_NE(openScene(), nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getText(), _server.url());
    EXPECT_EQ(LocalIpScene::getSavedIP(), _server.url());
    EXPECT_EQ(stored(), "(none)") << "only an end of editing stores";
}

TEST_F(LocalIpSceneTest, TheBoxTakesAnAddressForAUrlKeyboard)
{
    ASSERT_NE(openScene(), nullptr);
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getInputMode(), engine::EditBox::InputMode::URL);
    EXPECT_EQ(box()->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box()->getPlaceHolder(), "ph");
    EXPECT_EQ(box()->getDelegate(), _scene);
    EXPECT_EQ(_scene->getEditBox()->getEditTitle()->getString(), "");
    const engine::Vec2 place = _scene->getEditBox()->getPosition();
    EXPECT_FLOAT_EQ(place.x, 50.0f);
    EXPECT_FLOAT_EQ(place.y, 960.0f / 2.0f - 200.0f);
    EXPECT_FLOAT_EQ(box()->getContentSize().width, 640.0f - 100.0f);
}

// Leaving the box, by the return key or without it, stores the text, and the scene opened again
// shows it.
TEST_F(LocalIpSceneTest, LeavingTheBoxStoresTheAddressForTheNextVisit)
{
    for (bool withReturn : {true, false}) {
        SCOPED_TRACE(withReturn ? "return key" : "dismissed");
        const std::string address = std::string(kTyped) + (withReturn ? "r" : "d");
        ASSERT_NE(openScene(), nullptr);
        typeAddress(address, withReturn);
        EXPECT_EQ(stored(), address) << "written out at once";
        ASSERT_NE(openScene(), nullptr);
        EXPECT_EQ(box()->getText(), address);
    }
}

TEST_F(LocalIpSceneTest, ThePresetButtonsChangeNeitherTheBoxNorTheStoredAddress)
{
    ASSERT_NE(openScene(), nullptr);
    typeAddress(kTyped, true);
    for (const char* title : {"DV1", "DV2", "De", "St", "L"}) {
        SCOPED_TRACE(title);
        engine::ControlButton* preset = buttonTitled(_scene, title);
        ASSERT_NE(preset, nullptr);
        EXPECT_TRUE(tap(preset));
        _driver.stepFrames(2);
        EXPECT_EQ(box()->getText(), kTyped);
        EXPECT_EQ(stored(), kTyped);
    }
}

TEST_F(LocalIpSceneTest, ThePresetButtonsCarryTheirTags)
{
    ASSERT_NE(openScene(), nullptr);
    int tag = LocalIpScene::kFirstPresetTag;
    for (const char* title : {"DV1", "DV2", "De", "St", "L"}) {
        engine::ControlButton* preset = buttonTitled(_scene, title);
        ASSERT_NE(preset, nullptr) << title;
        EXPECT_EQ(preset->getTag(), tag++) << title;
        EXPECT_FLOAT_EQ(preset->getPositionY(), 960.0f - 190.0f) << title;
    }
    engine::ControlButton* back = buttonTitled(_scene, "Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTag(), LocalIpScene::kBackTag);
}

// The stored address is the developer's note only: requests still go to the configured root.
TEST_F(LocalIpSceneTest, RequestsKeepGoingToTheConfiguredRoot)
{
    _server.setRoute("probe/", R"({"error_cd":0})");
    ASSERT_NE(openScene(), nullptr);
    typeAddress("https://192.0.2.1:1/", true);
    ASSERT_EQ(stored(), "https://192.0.2.1:1/");

    bool answered = false;
    KWHttpConnectionExt* request = KWHttpConnectionExt::create();
    ASSERT_NE(request, nullptr);
    request->setCallback(this, [&](engine::HttpClient*, const engine::HttpResponse*) { answered = true; });
    request->httpConnectStartWithURL("probe/");
    ASSERT_TRUE(_driver.stepUntil([&] { return answered; }));
    KWHttpConnection::cancelCallbacksFor(this);
    EXPECT_EQ(_server.requestCount(), 1u);
    EXPECT_EQ(ServerSettings::getGameServerUrl(), _server.url());
}

TEST_F(LocalIpSceneTest, BackShowsTheDebugMenuPage)
{
    ASSERT_NE(openScene(), nullptr);
    ASSERT_TRUE(tap(buttonTitled(_scene, "Back")));
    ASSERT_TRUE(_driver.stepUntil([] { return dynamic_cast<Debug::Scene*>(shownScene()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<Debug::Scene*>(shownScene())->getPageId(), 14);
}

TEST_F(LocalIpSceneTest, ThePromptIsTypedOutLetterByLetter)
{
    ASSERT_NE(openScene(), nullptr);
    engine::Label* prompt = labelShowing(_scene, "接続するIPを入力してください");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FLOAT_EQ(prompt->getPositionY(), 960.0f / 2.0f - 140.0f);
    engine::Sprite* first = prompt->getLetter(0);
    engine::Sprite* third = prompt->getLetter(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // Letter i shows 0.2 s x i after the start.
    _driver.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(third->getScale(), 0.0f) << "not yet typed";
    _driver.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(third->getScale(), 1.0f);
}

} // namespace
