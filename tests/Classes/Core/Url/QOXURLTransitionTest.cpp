#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Core/Url/QOXURLTransition.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/PropertyList.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class PlainScene : public KWScene {
public:
    static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
};

class QOXURLTransitionTest : public SceneTestFixture {
protected:
    QOXURLTransitionTest() : SceneTestFixture(1.0f / 60.0f) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        WebScene::_accessUrl.clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files->createDirectory(_dir.file("pack/sounds")));
        auto* mapping = engine::Dictionary::create();
        mapping->setObject(engine::String::create("sounds/bgm/bgm_004.mp3"), "4");
        mapping->setObject(engine::String::create("sounds/web/se/ok.mp3"), "9");
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("pack/sounds/mapping.plist")));
        files->addSearchPath(_dir.file("pack/"));
        AudioManager::resetForTests();
        _start = PlainScene::create();
        director()->runWithScene(_start);
        _driver.stepFrames(1);
        _log.emplace();
    }

    void TearDown() override
    {
        _log.reset();
        WebScene::_accessUrl.clear();
        SceneTestFixture::TearDown();
    }

    void follow(const std::string& url)
    {
        QOXURLTransition::create()->transition(url);
        _driver.stepFrames(2);
    }

    int calls(const std::string& name, const std::string& firstArgument) const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            count += call.name == name && !call.args.empty() && call.args[0] == firstArgument;
        }
        return count;
    }

    PlainScene* _start = nullptr;
    std::optional<testsupport::LogCapture> _log;
};

TEST_F(QOXURLTransitionTest, AnEmptyUrlDoesNothing)
{
    follow("");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_TRUE(_audio->calls().empty());
}

TEST_F(QOXURLTransitionTest, AServerUrlOpensTheWebSceneThere)
{
    // One frame: the web scene takes the access URL on its first update.
    QOXURLTransition::create()->transition("quest/list?area=3&tab=%7B1%7D");
    _driver.stepFrames(1);
    ASSERT_NE(shownScene(), nullptr);
    EXPECT_EQ(shownScene()->getSceneId(), scene_def::SCENE_WEB);
    EXPECT_EQ(WebScene::_accessUrl, "quest/list?area=3&tab={1}");
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 0);
}

TEST_F(QOXURLTransitionTest, AnAudioLinkSoundsThenPlaysTheNumberedSound)
{
    follow("native://audio/4");
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 1);
    EXPECT_EQ(calls("playBackgroundMusic", "sounds/bgm/bgm_004.mp3"), 1);
    follow("native://audio/9/loop");
    EXPECT_EQ(calls("playEffect", "sounds/web/se/ok.mp3"), 1);
    EXPECT_EQ(shownScene(), _start);
}

TEST_F(QOXURLTransitionTest, AnAudioLinkForNumberZeroStopsSounds)
{
    follow("native://audio/4");
    _audio->clearCalls();
    follow("native://audio/0/bgm");
    int stops = 0;
    for (const engine::AudioCall& call : _audio->calls()) {
        stops += call.name == "stopBackgroundMusic";
    }
    EXPECT_EQ(stops, 1);
}

TEST_F(QOXURLTransitionTest, ALinkOfAnUnknownWordOnlySoundsAndSaysSo)
{
    follow("native://nosuchword/1");
    EXPECT_EQ(shownScene(), _start);
    EXPECT_EQ(calls("playEffect", QOXURLTransition::kDecideSound), 1);
    EXPECT_TRUE(_log->contains("\"nosuchword\""));
}

} // namespace
