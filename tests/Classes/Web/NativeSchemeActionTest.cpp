#include "Classes/Connection/LayerTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Result/Base/BattleResultScene.h"
#include "BiginnerMission/Direction/BeginnerMissionScene.h"
#include "Core/Save/SaveData.h"
#include "Core/Scene/KWTypeName.h"
#include "Core/Url/KWUriParser.h"
#include "Core/Url/QOXURLTransition.h"
#include "EquipMenu/Make/Direction/EquipMakeScene.h"
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"
#include "Gacha/Direction/GachaScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Speak/Direction/EventSummaryScene.h"
#include "Speak/Direction/SpeakScene.h"
#include "Title/OpeningScene.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"
#include "UnitMenu/Mix/Direction/UnitMixScene.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionGenerator.h"
#include "Web/NativeSchemeActionMail.h"
#include "support/JavaCalls.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/network/WebView.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

constexpr const char* kLoopEffect = "sounds/web/se/ok.mp3";
// Serves twice: as the server's answer on battle/start, and as the battle data saved to disk
// before the user-data reset.
constexpr const char* kBattleReply = R"({"error_cd":0,"stage":{"id":12}})";

// The links' world: a page scene on the loopback game server, a sound mapping that knows music 2
// and 7 and the looping effect 9, and the recording Java side. Links are followed as a native
// screen follows them, through the URL transition, so the battle start of the transition's own
// hook is seen too.
class NativeActionFixture : public LayerTestFixture {
public:
    // These URLs are static members of the scenes and outlive a test. Left uncleared, a row could
    // pass on the URL an earlier row had put there, though its own link handed nothing over.
    void resetMore() override
    {
        LayerTestFixture::resetMore();
        for (std::string* url : {&OpeningScene::_resultUrl, &BattleResultScene::_accessUrl, &GachaScene::_accessUrl,
                                 &SpeakScene::_accessUrl, &EquipRefineScene::_accessUrl, &EquipMakeScene::_accessUrl,
                                 &UnitMixScene::_accessUrl, &UnitEvolutionScene::_accessUrl,
                                 &BeginnerMissionScene::_accessUrl, &EventSummaryScene::_accessUrl}) {
            url->clear();
        }
        // Neither of the types the mix rows expect (1 for mix, 2 for breakt), so a type left unset
        // by the link cannot pass.
        UnitMixScene::_type = 0;
        // The reset test counts on the cookie its own page sets, so cookies of an earlier test
        // must not reach its requests.
        engine::WebView::deleteAllCookies();
    }

    // The base set-up goes first because the directory, server and audio used below belong to it.
    // An ASSERT in SetUp ends it at once, and GoogleTest then skips the test body.
    void SetUp() override
    {
        LayerTestFixture::SetUp();
        // The pointer form of dynamic_cast gives null when another platform support is installed,
        // which the assertion turns into a clear failure before any check reads the recorded
        // calls.
        _platform =
            dynamic_cast<engine::HeadlessPlatformSupportJava*>(&engine::JavaBridge::getInstance().platformSupport());
        ASSERT_NE(_platform, nullptr);
        auto* mapping = engine::Dictionary::create();
        mapping->setObject(engine::String::create(kMusic2), "2");
        mapping->setObject(engine::String::create(kMusic7), "7");
        mapping->setObject(engine::String::create(kLoopEffect), "9");
        ASSERT_TRUE(engine::PropertyList::writeToFile(mapping, _dir.file("pack/sounds/mapping.plist")));
        // The reset comes after the mapping is written, so whatever the audio manager loads from
        // here on finds the new file and not the state of an earlier test.
        AudioManager::resetForTests();
        _server.setRoute("battle/start", kBattleReply);
    }

    // Returns only after settle(), so callers can look at the resulting scene, requests and sounds
    // directly. Rows that need earlier state, such as music already playing, call it from their
    // arrange step too.
    void follow(const std::string& link)
    {
        QOXURLTransition::create()->transition(link);
        settle();
    }

    // The arguments of every call of the Java method, in order.
    std::vector<std::vector<std::string>> javaCalls(const std::string& method) const
    {
        return testsupport::javaCallArguments(*_platform, method);
    }
    // Returns copies in the order they were recorded: back() is the latest call, and the result
    // stays valid after clearCalls(). Only calls since the last clearCalls() are seen.
    std::vector<engine::AudioCall> audioCallsNamed(const std::string& name) const
    {
        std::vector<engine::AudioCall> found;
        for (const engine::AudioCall& call : _audio->calls()) {
            if (call.name == name) {
                found.push_back(call);
            }
        }
        return found;
    }

    // Asks for the instance on each use and keeps no pointer. The reset test destroys both stores
    // midway and reads them again through these functions, where a kept pointer would dangle.
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static engine::SecureStore* credentials() { return engine::SecureStore::getInstance(); }
    std::string file(const std::string& relative) const { return _dir.file(relative); }

    // Borrowed from the Java bridge and not deleted here; SetUp fills it before a test body runs.
    engine::HeadlessPlatformSupportJava* _platform = nullptr;
};

// ---- every word through a table of links -------------------------------------------------------------

struct ActionRow {
    // Also the test's name. An empty name makes rowName() build one from the link; null is not
    // allowed, because rowName() reads the first character.
    const char* name;
    std::string link;
    // Takes the fixture as an argument because the rows are built when GoogleTest registers the
    // tests, before a fixture object exists.
    std::function<void(NativeActionFixture&)> check;
    // Runs before the audio record is cleared, so links followed here add nothing to the sound
    // counts. Left null when the row needs no earlier state.
    std::function<void(NativeActionFixture&)> arrange = nullptr;
    // Decide sounds heard: the link's own, and the load start of a web page it opens.
    int sounds = 1;
};

using Check = std::function<void(NativeActionFixture&)>;

// The scene hand-over by access URL: the target scene's class-wide URL holds the decoded controller.
Check opensScene(scene_def::SceneId scene, const std::string* accessUrl = nullptr, std::string expected = "")
{
    // The capture copies the pointer, not the string behind it, so the URL is read when the check
    // runs, after the link has been followed. The expected text is the decoded form:
    // deep%2Fresult+x must arrive as "deep/result x", with the plus sign turned into a space.
    return [=](NativeActionFixture& test) {
        EXPECT_EQ(test.shownSceneId(), scene);
        // Words that only switch the scene, such as top and init, pass no URL and are checked by
        // scene alone.
        if (accessUrl != nullptr) {
            EXPECT_EQ(*accessUrl, expected);
        }
    };
}

// The words mix and breakt open the same scene and differ only in the static type, 1 and 2, so
// scene and URL alone would not tell them apart.
Check opensMix(const std::string& expected, int type)
{
    return [=](NativeActionFixture& test) {
        opensScene(scene_def::SCENE_UNIT_MIX, &UnitMixScene::_accessUrl, expected)(test);
        EXPECT_EQ(UnitMixScene::_type, type);
    };
}

// A word without an effect of its own: same scene, nothing asked of the platform or the server,
// no sound but the decide sound.
Check changesNothing()
{
    return [](NativeActionFixture& test) {
        EXPECT_EQ(test.shownScene(), test._scene);
        EXPECT_TRUE(test._platform->calls().empty());
        EXPECT_EQ(test._server.requestCount(), 0u);
        // Loops over the record and expects no fixed count, since the table test counts the decide
        // sounds itself. The && keeps args.at(0) from being read for calls other than playEffect,
        // which may have no arguments.
        for (const engine::AudioCall& call : test._audio->calls()) {
            EXPECT_TRUE(call.name == "playEffect" && call.args.at(0) == QOXURLTransition::kDecideSound) << call.name;
        }
    };
}

Check storesFlag(const char* key, bool expected)
{
    return [=](NativeActionFixture& test) {
        EXPECT_TRUE(test.store()->hasKey(key));
        // The fallback is the opposite of the expected value, so a missing key fails here as well:
        // for an expected true the read falls back to false.
        EXPECT_EQ(test.store()->getBoolForKey(key, !expected), expected);
        EXPECT_EQ(test.shownScene(), test._scene);
    };
}

// The store holds the opposite first, so the row shows the link's own value.
std::function<void(NativeActionFixture&)> presetFlag(const char* key, bool value)
{
    // Captures the key as a bare pointer, so it must outlive the table; the rows pass string
    // literals, which do.
    return [=](NativeActionFixture& test) { test.store()->setBoolForKey(key, value); };
}

Check storesVolume(const char* key, const char* backendCall, float expected)
{
    return [=](NativeActionFixture& test) {
        // The fallback of -1 lies outside the range of volumes, so a key that was never written
        // cannot match.
        EXPECT_FLOAT_EQ(test.store()->getFloatForKey(key, -1.0f), expected);
        std::vector<engine::AudioCall> set = test.audioCallsNamed(backendCall);
        // Guards back() below, which is undefined on an empty vector. The ASSERT leaves only this
        // lambda; the table test carries on after it.
        ASSERT_FALSE(set.empty());
        // The backend records its arguments as text, hence stof. The last call counts, as an
        // earlier one may have set another level.
        EXPECT_FLOAT_EQ(std::stof(set.back().args.at(0)), expected);
    };
}

// For refused rates. The rows set the interval to 1/60 first, so a rate that slipped through, say
// 1, would show as an interval of 1.0 and as a stored fpsSetting.
Check keepsTheFrameInterval()
{
    return [](NativeActionFixture& test) {
        EXPECT_NEAR(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0, 1e-12);
        EXPECT_FALSE(test.store()->hasKey("fpsSetting"));
    };
}

// Compares the whole list, outer entries being calls and inner ones their arguments. An empty list
// therefore demands that the method was not called at all, and an unwanted second call fails too.
Check callsJava(const std::string& method, std::vector<std::vector<std::string>> expected)
{
    return [=](NativeActionFixture& test) {
        EXPECT_EQ(test.javaCalls(method), expected);
        EXPECT_EQ(test.shownScene(), test._scene);
    };
}

class NativeSchemeActionTableTest : public NativeActionFixture, public ::testing::WithParamInterface<ActionRow> {};

TEST_P(NativeSchemeActionTableTest, TheLinkHasItsEffect)
{
    const ActionRow& row = GetParam();
    // Calling an empty std::function throws std::bad_function_call, so rows without an arrange
    // step must be skipped here.
    if (row.arrange) {
        row.arrange(*this);
    }
    // Arrange steps may follow links of their own, and those play the decide sound as well.
    // Without this clear the count at the end would be 2 where the row expects 1.
    _audio->clearCalls();
    follow(row.link);
    row.check(*this);
    EXPECT_EQ(decideSounds(), row.sounds) << "every native link sounds once";
}

const char* kNothingWords[] = {"tutobattle/start",
                               "handover/input/K123",
                               "relogin/x",
                               "lobi",
                               "of",
                               "ofe",
                               "of2",
                               "gl",
                               "twitter",
                               "noah/x",
                               "getparam/x/a,s",
                               "getcollabo/app/url",
                               "mail/other/x",
                               "nosuchword/1",
                               ""};

std::vector<ActionRow> actionRows()
{
    std::vector<ActionRow> rows = {
        {"Battle", "native://battle/start/12",
         [](NativeActionFixture& test) {
             // Exactly one request: a battle started both by the action and by the transition's
             // hook would show up as two.
             EXPECT_EQ(test.requestsOn("battle/start").size(), 1u);
             EXPECT_EQ(test.shownSceneId(), scene_def::SCENE_BATTLE);
         }},
        {"AudioMusic", "native://audio/7",
         [](NativeActionFixture& test) {
             EXPECT_EQ(test._audio->musicPath(), LayerTestFixture::kMusic7);
             EXPECT_EQ(test._audio->musicState(), engine::NullAudioBackend::State::Playing);
         }},
        {"AudioLoopingEffect", "native://audio/9/loop",
         [](NativeActionFixture& test) {
             std::vector<engine::AudioCall> effects = test.audioCallsNamed("playEffect");
             // The decide sound of the link goes through playEffect too and comes first, so the
             // mapped effect is the second entry. Its argument 1 is the loop flag, recorded as
             // text.
             ASSERT_EQ(effects.size(), 2u);
             EXPECT_EQ(effects[1].args.at(0), kLoopEffect);
             EXPECT_EQ(effects[1].args.at(1), "true");
         }},
        {"AudioStopEffects", "native://audio/0/se",
         [](NativeActionFixture& test) {
             // The arrange step starts music 7, so this shows that the suffix se silences the
             // effects and leaves the music running. The next two rows start the same way and
             // cover bgm, then both together.
             EXPECT_EQ(test.audioCallsNamed("stopAllEffects").size(), 1u);
             EXPECT_EQ(test._audio->musicState(), engine::NullAudioBackend::State::Playing);
         },
         [](NativeActionFixture& test) { test.follow("native://audio/7"); }},
        {"AudioStopMusic", "native://audio/0/bgm",
         [](NativeActionFixture& test) {
             // The mirror image of the se row: the music stops while the effects are left alone.
             EXPECT_TRUE(test.audioCallsNamed("stopAllEffects").empty());
             EXPECT_EQ(test._audio->musicState(), engine::NullAudioBackend::State::Stopped);
         },
         [](NativeActionFixture& test) { test.follow("native://audio/7"); }},
        {"AudioStopAll", "native://audio/0",
         [](NativeActionFixture& test) {
             EXPECT_EQ(test.audioCallsNamed("stopAllEffects").size(), 1u);
             EXPECT_EQ(test._audio->musicState(), engine::NullAudioBackend::State::Stopped);
         },
         [](NativeActionFixture& test) { test.follow("native://audio/7"); }},
        {"Top", "native://top", opensScene(scene_def::SCENE_TITLE)},
        {"MusicVolume", "native://bgm/35", storesVolume("bgmVolumeWeb", "setBackgroundMusicVolume", 0.35f)},
        {"EffectVolume", "native://se/40", storesVolume("seVolumeWeb", "setEffectsVolume", 0.4f)},
        {"EffectVolumeLeadingDigits", "native://se/50dB", storesVolume("seVolumeWeb", "setEffectsVolume", 0.5f)},
        // A level outside 0..100 is clamped: no stored volume beyond what a slider shows.
        {"MusicVolumeAboveTheTop", "native://bgm/250", storesVolume("bgmVolumeWeb", "setBackgroundMusicVolume", 1.0f)},
        {"EffectVolumeAboveTheTop", "native://se/101", storesVolume("seVolumeWeb", "setEffectsVolume", 1.0f)},
        {"EffectVolumeNegative", "native://se/-40", storesVolume("seVolumeWeb", "setEffectsVolume", 0.0f)},
        {"VibrationOn", "native://setvib/2", storesFlag("vibrateFlg", true), presetFlag("vibrateFlg", false)},
        {"VibrationOff", "native://setvib/0", storesFlag("vibrateFlg", false), presetFlag("vibrateFlg", true)},
        {"VibrationNotANumber", "native://setvib/on", storesFlag("vibrateFlg", false), presetFlag("vibrateFlg", true)},
        {"Push1Off", "native://push1/0", storesFlag("push1", false), presetFlag("push1", true)},
        {"Push2On", "native://push2/1", storesFlag("push2", true), presetFlag("push2", false)},
        {"Push2Off", "native://push2/0", storesFlag("push2", false), presetFlag("push2", true)},
        {"Push3Empty", "native://push3/", storesFlag("push3", true), presetFlag("push3", false)},
        {"Browser", "native://browser/https%3A%2F%2Fexample.org%2Fnews%3Fid%3D3",
         callsJava("launchUrl", {{"https://example.org/news?id=3"}})},
        {"BrowserRefusesScripts", "native://browser/javascript%3Aalert(1)", callsJava("launchUrl", {})},
        {"BrowserRefusesIntents", "native://browser/intent%3A%2F%2Fscan%2F%23Intent%3Bend", callsJava("launchUrl", {})},
        {"Vibrate", "native://vib/250", callsJava("vibrate", {{"250"}})},
        {"VibrateZero", "native://vib/0", callsJava("vibrate", {})},
        {"Opening", "native://op/%2Fopening%2Fend%3Fa%3D1",
         opensScene(scene_def::SCENE_OPENING, &OpeningScene::_resultUrl, "/opening/end?a=1")},
        {"QuestResult", "native://questresult/%2Fquest%2Fresult%2F3",
         opensScene(scene_def::SCENE_BATTLE_RESULT, &BattleResultScene::_accessUrl, "/quest/result/3")},
        {"PvpResult", "native://pvpresult/pvp%2Fresult",
         opensScene(scene_def::SCENE_BATTLE_RESULT, &BattleResultScene::_accessUrl, "pvp/result")},
        {"DeepResult", "native://deepresult/deep%2Fresult+x",
         opensScene(scene_def::SCENE_BATTLE_RESULT, &BattleResultScene::_accessUrl, "deep/result x")},
        {"Gacha", "native://gacha/gacha%2Fexec%3Fid%3D5%26n%3D10",
         opensScene(scene_def::SCENE_GACHA, &GachaScene::_accessUrl, "gacha/exec?id=5&n=10")},
        {"Story", "native://story/speak%2Fplay%2F12",
         opensScene(scene_def::SCENE_SPEAK, &SpeakScene::_accessUrl, "speak/play/12")},
        {"Pudding", "native://pudding/eq%2Frefine",
         opensScene(scene_def::SCENE_EQUIP_REFINE, &EquipRefineScene::_accessUrl, "eq/refine")},
        {"Make", "native://make/eq%2Fmake",
         opensScene(scene_def::SCENE_EQUIP_MAKE, &EquipMakeScene::_accessUrl, "eq/make")},
        {"Mix", "native://mix/mix%2Fexec", opensMix("mix/exec", 1)},
        {"Evolution", "native://evo/evo%2Fexec",
         opensScene(scene_def::SCENE_UNIT_EVOLUTION, &UnitEvolutionScene::_accessUrl, "evo/exec")},
        {"Breakthrough", "native://breakt/breakt%2Fexec", opensMix("breakt/exec", 2)},
        {"BeginnerMission", "native://bm/bm%2Flist",
         opensScene(scene_def::SCENE_BEGINNER_MISSION, &BeginnerMissionScene::_accessUrl, "bm/list")},
        {"EventOpening", "native://eventop/event%2Fop%2F4",
         opensScene(scene_def::SCENE_EVENT_SUMMARY, &EventSummaryScene::_accessUrl, "event/op/4")},
        {"Fps", "native://fps/set/30",
         [](NativeActionFixture& test) {
             // The rate becomes the interval between frames: 30 gives 1/30 of a second. The
             // comparison has a tolerance because the value is a floating-point quotient.
             EXPECT_NEAR(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 30.0, 1e-12);
             EXPECT_EQ(test.store()->getIntegerForKey("fpsSetting", 0), 30);
         }},
        {"Fps60", "native://fps/set/60",
         [](NativeActionFixture& test) {
             // The arrange step sets the interval to 1/30 first. With 1/60 already in place, a
             // link that did nothing would pass this line.
             EXPECT_NEAR(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0, 1e-12);
             EXPECT_EQ(test.store()->getIntegerForKey("fpsSetting", 0), 60);
         },
         [](NativeActionFixture&) { engine::Director::getInstance()->setAnimationInterval(1.0 / 30.0); }},
        {"FpsZeroKeepsTheInterval", "native://fps/set/0", keepsTheFrameInterval(),
         [](NativeActionFixture&) { engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0); }},
        // Only the rates the game runs at: a page cannot make it crawl or spin.
        {"FpsOneKeepsTheInterval", "native://fps/set/1", keepsTheFrameInterval(),
         [](NativeActionFixture&) { engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0); }},
        {"FpsHugeKeepsTheInterval", "native://fps/set/100000", keepsTheFrameInterval(),
         [](NativeActionFixture&) { engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0); }},
        {"FpsNegativeKeepsTheInterval", "native://fps/set/-30", keepsTheFrameInterval(),
         [](NativeActionFixture&) { engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0); }},
        {"OpenApp", "native://openapp/com.example.app%2Fmain/open+now%21",
         callsJava("openAppli", {{"com.example.app/main", "open now!"}})},
        {"Store", "native://store",
         [](NativeActionFixture& test) {
             // This link has two effects, the market page on the Java side and the return to the
             // title, so callsJava() does not fit: it expects the scene to stay.
             EXPECT_EQ(test.javaCalls("launchUrl"), (std::vector<std::vector<std::string>>{
                                                        {"market://details?id=" + KWScene::getStorePackageId()}}));
             EXPECT_EQ(test.shownSceneId(), scene_def::SCENE_TITLE);
         }},
        {"Page", "native://page/listdeckall/?deck_no=2",
         [](NativeActionFixture& test) {
             // Null for a scene of another class, in which case the page id and parameters below
             // could not be read.
             auto* menu = dynamic_cast<QOXScene*>(test.shownScene());
             ASSERT_NE(menu, nullptr);
             EXPECT_EQ(menu->getSceneId(), scene_def::SCENE_MENU_PAGE);
             // The page name listdeckall stands for page id 15. The query parameters are kept per
             // page id, so they are looked up under the same number.
             EXPECT_EQ(menu->getPageId(), 15);
             ASSERT_NE(menu->getUrlParametersById(15), nullptr);
             EXPECT_NE(menu->getUrlParametersById(15)->valueForKey("deck_no"), nullptr);
             EXPECT_TRUE(test.requestsOn("battle/start").empty()) << "only the battle link starts a battle";
         }},
        // The debug pages are reached only inside the debug scene, never by a link of the server's.
        {"DebugPageStays", "native://page/debug_menu/", changesNothing()},
        {"Exit", "native://exit",
         [](NativeActionFixture&) { EXPECT_TRUE(engine::Director::getInstance()->hasEnded()); }},
        {"NoahId", "native://noahid/mypage/index/ignored",
         [](NativeActionFixture& test) {
             EXPECT_EQ(test.shownSceneId(), scene_def::SCENE_WEB);
             // The request comes from the web scene after the link itself has been handled, so the
             // check keeps running until it arrives. The link's last part must not be needed to
             // find the page.
             EXPECT_TRUE(test.runUntil([&] { return !test.requestsOn("mypage/index/").empty(); }))
                 << "the web scene opens the page";
         },
         nullptr, 2},
        {"ReloadResources", "native://reload_res", opensScene(scene_def::SCENE_TITLE)},
        {"Init", "native://init", opensScene(scene_def::SCENE_TITLE)},
        {"Mail", "native://mail/inquiry",
         [](NativeActionFixture& test) {
             // Only the call and the raised counter matter here; the arguments are compared in
             // TheInquiryMailCarriesWhatSupportNeeds.
             ASSERT_EQ(test.javaCalls("openMailer").size(), 1u);
             EXPECT_EQ(test.store()->getIntegerForKey("mailerOpenCount", 0), 1);
         }},
    };
    // These rows leave the name blank so that rowName() derives it from the word, and they keep
    // the default of one decide sound: a link without effect still sounds.
    for (const char* word : kNothingWords) {
        rows.push_back({"", std::string("native://") + word, changesNothing()});
    }
    return rows;
}

std::string rowName(const ::testing::TestParamInfo<ActionRow>& info)
{
    if (info.param.name[0] != '\0') {
        return info.param.name;
    }
    // The do-nothing words are named by their word.
    std::string word = info.param.link.substr(std::string("native://").size());
    word = word.substr(0, word.find('/'));
    std::string name = "Nothing" + (word.empty() ? std::string("Empty") : word);
    for (char& c : name) {
        // GoogleTest accepts only letters, digits and underscores in parameter names. The cast
        // matters because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Words, NativeSchemeActionTableTest, ::testing::ValuesIn(actionRows()), rowName);

// ---- the generator's table ---------------------------------------------------------------------------

struct WordRow {
    const char* word;
    // The class name as KWTypeName::of gives it, without the namespace. It doubles as the test's
    // name.
    const char* className;
};

// The actions made here are autoreleased; nothing else drains the pool for these cases.
class NativeSchemeActionNoneTest : public ::testing::Test {
protected:
    // Runs after the test body's RefPtr locals are gone, so the pool drops the last references to
    // the actions here.
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

class NativeSchemeActionWordTest : public NativeSchemeActionNoneTest, public ::testing::WithParamInterface<WordRow> {};

TEST_P(NativeSchemeActionWordTest, TheWordMakesItsClassWithItsOwnParser)
{
    const WordRow& row = GetParam();
    // The encoded slash shows that the link is split before it is decoded: the parser must report
    // the controller as a%2Fb. The decoding shows only later, in the URLs the scene rows expect.
    const std::string link = std::string("native://") + row.word + "/a%2Fb/c?x=1";
    engine::RefPtr<NativeSchemeAction> action(NativeSchemeActionGenerator::createNativeSchemeActionWithUri(link));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(KWTypeName::of(typeid(*action)), row.className);
    EXPECT_EQ(action->getName(), row.word);
    // isCompare() answers in the opposite sense to its name: false when the word matches the
    // action's own and true when it differs.
    EXPECT_FALSE(action->isCompare(row.word)) << "false for its own word";
    EXPECT_TRUE(action->isCompare("none"));
    ASSERT_NE(action->getUriParser(), nullptr);
    EXPECT_EQ(action->getUriParser()->uri(), link);
    EXPECT_EQ(action->getUriParser()->controller(), "a%2Fb");
    EXPECT_EQ(action->getUriParser()->method(), "");
}

// Tests are named after the class, so a class may stand in this list only once; a second word for
// the same class would need another naming function.
INSTANTIATE_TEST_SUITE_P(
    Generator, NativeSchemeActionWordTest,
    ::testing::Values(
        WordRow{"battle", "NativeSchemeActionBattle"}, WordRow{"tutobattle", "NativeSchemeActionTutoBattle"},
        WordRow{"audio", "NativeSchemeActionAudio"}, WordRow{"top", "NativeSchemeActionTop"},
        WordRow{"bgm", "NativeSchemeActionBgm"}, WordRow{"se", "NativeSchemeActionSe"},
        WordRow{"setvib", "NativeSchemeActionSetVibrate"}, WordRow{"push1", "NativeSchemeActionPush1"},
        WordRow{"push2", "NativeSchemeActionPush2"}, WordRow{"push3", "NativeSchemeActionPush3"},
        WordRow{"handover", "NativeSchemeActionHandover"}, WordRow{"relogin", "NativeSchemeActionRelogin"},
        WordRow{"lobi", "NativeSchemeActionLobi"}, WordRow{"mail", "NativeSchemeActionMail"},
        WordRow{"init", "NativeSchemeActionInit"}, WordRow{"of", "NativeSchemeActionOfferwall"},
        WordRow{"ofe", "NativeSchemeActionOfferwallReport"}, WordRow{"of2", "NativeSchemeActionAppDriver"},
        WordRow{"gl", "NativeSchemeActionGlossomAds"}, WordRow{"browser", "NativeSchemeActionBrowser"},
        WordRow{"vib", "NativeSchemeActionVibrate"}, WordRow{"twitter", "NativeSchemeActionTwitter"},
        WordRow{"op", "NativeSchemeActionOpening"}, WordRow{"questresult", "NativeSchemeActionQuestResult"},
        WordRow{"pvpresult", "NativeSchemeActionPvpResult"}, WordRow{"deepresult", "NativeSchemeActionDeepResult"},
        WordRow{"gacha", "NativeSchemeActionGacha"}, WordRow{"story", "NativeSchemeActionStory"},
        WordRow{"pudding", "NativeSchemeActionPudding"}, WordRow{"make", "NativeSchemeActionEquipMake"},
        WordRow{"mix", "NativeSchemeActionUnitMix"}, WordRow{"evo", "NativeSchemeActionUnitEvolution"},
        WordRow{"breakt", "NativeSchemeActionUnitBreakthrough"}, WordRow{"bm", "NativeSchemeActionBeginnerMission"},
        WordRow{"eventop", "NativeSchemeActionEventOpening"}, WordRow{"noah", "NativeSchemeActionNoahPass"},
        WordRow{"getparam", "NativeSchemeActionGetParam"}, WordRow{"fps", "NativeSchemeActionFps"},
        WordRow{"getcollabo", "NativeSchemeActionGetCollabo"}, WordRow{"openapp", "NativeSchemeActionOpenApp"},
        WordRow{"store", "NativeSchemeActionStore"}, WordRow{"page", "NativeSchemeActionPage"},
        WordRow{"exit", "NativeSchemeActionExit"}, WordRow{"noahid", "NativeSchemeActionNoahID"},
        WordRow{"reload_res", "NativeSchemeActionReloadResources"}),
    [](const ::testing::TestParamInfo<WordRow>& info) { return std::string(info.param.className); });

TEST_F(NativeSchemeActionNoneTest, AWordOfNoActionMakesThePlainActionAndSaysSo)
{
    // Must exist before the first action is made, as the log is searched afterwards for the word
    // that was not found.
    testsupport::LogCapture log;
    // Four ways to miss: a known word in the wrong case, an unknown word, no word at all, and a
    // link of another scheme. In each case an action is still returned, so callers need not handle
    // null here.
    for (const char* link : {"native://Battle/start", "native://nosuchword", "native://", "https://game.example/x"}) {
        engine::RefPtr<NativeSchemeAction> action(NativeSchemeActionGenerator::createNativeSchemeActionWithUri(link));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(KWTypeName::of(typeid(*action)), "NativeSchemeAction") << link;
        EXPECT_EQ(action->getName(), "none");
        // The plain action's own name is "none", so the inverted comparison is false for it, while
        // the actions of known words answer true.
        EXPECT_FALSE(action->isCompare("none"));
        EXPECT_EQ(action->getUriParser()->uri(), link);
    }
    EXPECT_TRUE(log.contains("\"Battle\"")) << "words are matched exactly";
    // Built directly, past the generator: the first part of the link is the word and the part
    // after it the controller, so x/y gives "y".
    engine::RefPtr<NativeSchemeAction> plain(NativeSchemeAction::createWithUriParser("native://x/y"));
    EXPECT_EQ(plain->getName(), "none");
    EXPECT_EQ(plain->getUriParser()->controller(), "y");
}

TEST_F(NativeActionFixture, ABattleLinkWithoutARunningSceneStartsNoBattle)
{
    // The fixture has already put a scene on the director; the reset takes it away, leaving the
    // battle link no scene to work with.
    engine::Director::resetForTests();
    follow("native://battle/start/12");
    EXPECT_EQ(_server.requestCount(), 0u);
    // Has no expectation of its own: the hook must simply return when called with null.
    QOXURLTransition::create()->nativeExecuteAfter(nullptr);
}

// ---- the music volume ---------------------------------------------------------------------------------

TEST_F(NativeActionFixture, SilenceStopsTheMusicAndAVolumeBringsTheSetMusicBack)
{
    follow("native://audio/7");
    ASSERT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Playing);

    follow("native://bgm/0");
    // Level 0 stops the music outright and does not merely turn it down; the zero is still stored.
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Stopped);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("bgmVolumeWeb", -1.0f), 0.0f);

    _audio->clearCalls();
    follow("native://bgm/60");
    EXPECT_EQ(_audio->musicState(), engine::NullAudioBackend::State::Playing);
    EXPECT_EQ(_audio->musicPath(), kMusic7);
    EXPECT_FLOAT_EQ(_audio->getBackgroundMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("bgmVolumeWeb", -1.0f), 0.6f);

    // A louder page does not start the music again while it plays.
    _audio->clearCalls();
    // The step from 60 to 80 changes only the level. A new playBackgroundMusic call here would
    // start the track from its beginning.
    follow("native://bgm/80");
    EXPECT_TRUE(audioCallsNamed("playBackgroundMusic").empty());

    // The volume is the one restored after the background.
    KWAudioEngine::sharedInstance()->suspend();
    KWAudioEngine::sharedInstance()->resume();
    // The level must be the 80 of the last link, not the earlier 60 or a full 1.0.
    EXPECT_FLOAT_EQ(_audio->getBackgroundMusicVolume(), 0.8f);
}

// ---- the inquiry mail ---------------------------------------------------------------------------------

TEST_F(NativeActionFixture, TheInquiryMailCarriesWhatSupportNeeds)
{
    // Starts the counter at 2 so that the three mails below report 3, 4 and 5, and a value fixed
    // at 1 could not pass.
    store()->setIntegerForKey("mailerOpenCount", 2);
    store()->setStringForKey("dataVersion", "1.2.3");
    store()->setStringForKey("masterVersion", "0003.0004");
    credentials()->setStringForKey("userId", "U-77");
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(file("pack/texts")));
    auto* texts = engine::Dictionary::create();
    // The doubled backslash puts a backslash and the letter n into the file, not a line break. The
    // mail must carry a real line break in its place.
    texts->setObject(engine::String::create("Line one\\nLine two"), "bug");
    texts->setObject(engine::String::create(""), "blank");
    ASSERT_TRUE(engine::PropertyList::writeToFile(texts, file("pack/texts/inquiry.plist")));

    follow("native://mail/inquiry/bug");
    follow("native://mail/inquiry/blank");
    // The address is class-wide state and would carry over into later tests. It is set back right
    // after the one mail that needs it, before any check runs.
    NativeSchemeActionMail::setSupportAddress("help@game.example");
    follow("native://mail/inquiry/unknown");
    NativeSchemeActionMail::setSupportAddress(NativeSchemeActionMail::kDefaultSupportAddress);

    // The data version and the master version travel as one argument, separated by a line break.
    const std::string versions = "1.2.3\n0003.0004";
    const std::string address = NativeSchemeActionMail::kDefaultSupportAddress;
    const std::string body = NativeSchemeActionMail::kDefaultBody;
    // The Java side is told the count after this opening.
    EXPECT_EQ(javaCalls("openMailer"), (std::vector<std::vector<std::string>>{
                                           {address, "3", "U-77", versions, "1,0", "Line one\nLine two"},
                                           {address, "4", "U-77", versions, "1,0", body},
                                           {"help@game.example", "5", "U-77", versions, "1,0", body},
                                       }));
    // The count is stored as well as sent, so the store agrees with the number in the last mail.
    EXPECT_EQ(store()->getIntegerForKey("mailerOpenCount", 0), 5);
}

struct BattleFileRow {
    const char* name;
    // Written as the battle-start file; null for none, "(not a plist)" for bytes that are not one.
    const char* stageText;
    // False: a dictionary stands under the key in place of the text.
    bool asText = true;
    // The status text expected for the file. It is the last field, so a row must also spell out
    // asText to reach it, even NoFile, where asText is not read.
    const char* status = "";
};

class BattleFileStatusTest : public NativeActionFixture, public ::testing::WithParamInterface<BattleFileRow> {};

TEST_P(BattleFileStatusTest, TheMailSaysWhatTheBattleStartFileHolds)
{
    const BattleFileRow& row = GetParam();
    // Supplies the name and full path of the battle-start file; nothing is written until one of
    // the branches below does so. With a null stageText neither runs, and the status is taken with
    // no file there.
    SaveData* save = SaveData::create(BattleDataManager::kBattleJsonFileName);
    ASSERT_NE(save, nullptr);
    if (row.stageText != nullptr && std::string(row.stageText) == "(not a plist)") {
        // Writes the bytes straight to the path, past the save-data classes, since those could
        // only produce a well-formed file.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("\x01\x02 garbage", save->getFullPath()));
    } else if (row.stageText != nullptr) {
        auto* document = engine::Dictionary::create();
        if (row.asText) {
            document->setObject(engine::String::create(row.stageText), "stage_data_dic");
        } else {
            // The key exists but holds a dictionary, which separates "no text under the key" (-3)
            // from a file that cannot be read (-2).
            document->setObject(engine::Dictionary::create(), "stage_data_dic");
        }
        save->setData(document);
        ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(save, false));
    }
    EXPECT_EQ(NativeSchemeActionMail::battleFileStatus(), row.status);
}

// The two lengths sit on either side of the limit: 50 characters are still too short (-5), 51 are
// accepted. The rows keep only c_str() pointers, so both strings live at namespace scope and
// outlast the tests.
const std::string kLongStage(51, 's');
const std::string kShortStage(50, 's');

// The part after the comma tells the cases apart: 0 for no file, -2 to -5 for a file that fails at
// some stage, and nothing for a good one.
INSTANTIATE_TEST_SUITE_P(Files, BattleFileStatusTest,
                         ::testing::Values(BattleFileRow{"NoFile", nullptr, true, "1,0"},
                                           BattleFileRow{"NotAPlist", "(not a plist)", true, "1,-2"},
                                           BattleFileRow{"NoStageText", "x", false, "1,-3"},
                                           BattleFileRow{"EmptyStage", "", true, "1,-4"},
                                           BattleFileRow{"ShortStage", kShortStage.c_str(), true, "1,-5"},
                                           BattleFileRow{"GoodStage", kLongStage.c_str(), true, "1,"}),
                         [](const ::testing::TestParamInfo<BattleFileRow>& info) {
                             return std::string(info.param.name);
                         });

// ---- the user-data reset ------------------------------------------------------------------------------

TEST_F(NativeActionFixture, TheResetForgetsThePlayerAndGoesToTheTitle)
{
    // A page of the server sets a cookie in the web view.
    _server.setRawRoute("page/cookie", "<html></html>", "text/html; charset=utf-8", {{"Set-Cookie", "sid=abc"}});
    std::unique_ptr<engine::WebView> view = engine::WebView::create(0, 0, 320, 480);
    // The count is the total of requests since the test began, not those of this call, so the
    // loads must be numbered 1, 2, 3 in order. It also waits for loading to end, so that the
    // cookie of the answer is in place before the next load.
    auto load = [&](std::size_t count) {
        return view->loadUrl(_server.url() + "page/cookie") &&
               runUntil([&] { return requestsOn("page/cookie").size() == count && !view->isLoading(); });
    };
    ASSERT_TRUE(load(1));
    ASSERT_TRUE(load(2));
    // Proves that the cookie really is sent back before the reset. Without this, its absence at
    // the end would say nothing about the reset.
    ASSERT_EQ(requestsOn("page/cookie").back().header("cookie"), "sid=abc");

    // 0.25 is unlike the 1.0 the reset must leave, so a volume the reset skipped is noticed.
    for (const char* key : {"bgmVolume", "seVolume", "bgmVolumeWeb", "seVolumeWeb"}) {
        store()->setFloatForKey(key, 0.25f);
    }
    for (const char* key :
         {"push1", "push2", "push3", "tutoClearFlg", "showReviewRequest", "showedReviewRequest", "questThree"}) {
        // Only the push keys begin with p, so they start as false and the others as true. Each is
        // the opposite of what the reset leaves: push on, the tutorial flag off, the remaining
        // keys gone.
        store()->setBoolForKey(key, key[0] != 'p');
    }
    store()->setStringForKey("dataVersion", "1.2.3");
    store()->setIntegerForKey("dataDlFinishCount", 4);
    store()->setStringForKey("masterVersion", "0003.0004");
    // A key the reset has no business with. It shows that the reset works key by key and does not
    // wipe the whole store.
    store()->setStringForKey("keptSetting", "stays");
    for (const char* key : {"preRequestData", "userData", "numKey", "strKey", "userId"}) {
        credentials()->setStringForKey(key, std::string("secret-") + key);
    }
    ASSERT_TRUE(Battle::System::sharedSystem()->getDataManager()->saveBattleDataWithString(kBattleReply));
    // Names the same file that the line above wrote. The RefPtr keeps the object alive while the
    // link is followed, since the check after the reset asks it again.
    engine::RefPtr<SaveData> battleFile(SaveData::create(BattleDataManager::kBattleJsonFileName));
    ASSERT_TRUE(battleFile->isExist());

    follow("native://init");

    EXPECT_EQ(shownSceneId(), scene_def::SCENE_TITLE);
    EXPECT_FALSE(battleFile->isExist());
    // What the reset keeps must be on disk, so it holds after a restart.
    engine::UserDefault::destroyInstance();
    // With both instances gone, the next store() and credentials() calls create new ones that read
    // from disk, so values held only in memory would be missed below.
    engine::SecureStore::destroyInstance();
    for (const char* key : {"bgmVolume", "seVolume", "bgmVolumeWeb", "seVolumeWeb"}) {
        // The fallback of -1 shows that the volumes are written back as 1.0, not just removed and
        // left to some default.
        EXPECT_FLOAT_EQ(store()->getFloatForKey(key, -1.0f), 1.0f) << key;
    }
    for (const char* key : {"push1", "push2", "push3"}) {
        EXPECT_TRUE(store()->getBoolForKey(key, false)) << key;
    }
    EXPECT_FALSE(store()->getBoolForKey("tutoClearFlg", true));
    for (const char* key : {"showReviewRequest", "showedReviewRequest", "questThree"}) {
        // These three must be removed entirely, unlike tutoClearFlg, which stays in the store as
        // false.
        EXPECT_FALSE(store()->hasKey(key)) << key;
    }
    EXPECT_EQ(store()->getStringForKey("dataVersion"), "0.0.0");
    EXPECT_EQ(store()->getIntegerForKey("dataDlFinishCount", -1), 0);
    EXPECT_EQ(store()->getStringForKey("masterVersion"), "0000.0000");
    EXPECT_EQ(store()->getStringForKey("keptSetting"), "stays");
    for (const char* key : {"preRequestData", "userData", "numKey", "strKey", "userId"}) {
        // A missing key would return "absent", so the credentials have to be overwritten, not
        // merely erased.
        EXPECT_EQ(credentials()->getStringForKey(key, "absent"), "") << key;
    }

    // The next load of the server's page carries no cookie of the old player.
    ASSERT_TRUE(load(3));
    EXPECT_EQ(requestsOn("page/cookie").back().header("cookie"), "");
    view->destroy();
}

} // namespace
