#pragma once

#include "Classes/Connection/LayerTestFixture.h"

#include "Battle/BattleDataManager.h"
#include "Connection/PostData.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Url/KWUriParser.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Web/HVWebLayer.h"
#include "Web/NativeSchemeAction.h"
#include "Web/WebScene.h"
#include "support/NodeSearch.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/network/WebView.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An action of any word with the link's parser, for running the web layer's hooks on words whose
// action classes live elsewhere: the hooks decide by the word alone, as NativeScheme hands it.
class WordAction : public NativeSchemeAction {
public:
    static engine::RefPtr<WordAction> forLink(const std::string& link)
    {
        engine::RefPtr<WordAction> action(engine::createWithInit<WordAction>());
        action->setUriParser(link);
        action->_word = action->getUriParser()->host();
        return action;
    }
    std::string getName() const override { return _word; }

private:
    std::string _word;
};

// The name generator of the case tables: each case's own name.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// The web scene on the loopback game server: a known login blob and versions, the large size
// class, the web layer's message texts, and music numbers 2 and 7 with real files. Every page the
// tests open is one of the server's routes.
class WebLayerTestFixture : public LayerTestFixture {
public:
    // Base64 as the server sends it, with the characters a form body must carry unchanged.
    static constexpr const char* kBlob = "QkxP+Qi/1=";
    static constexpr const char* kHomePage = "mypage/index";

    void SetUp() override
    {
        LayerTestFixture::SetUp();
        writeWebTexts();
        storeLoginBlob(kBlob);
        storeVersions("1.2.3", "0042.0007");
        chooseResourceDirectory(true);
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/sounds/bgm")));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("mp3", _dir.file("pack/") + kMusic7));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("mp3", _dir.file("pack/") + kMusic2));
        servePage(kHomePage, "");
    }

    void writeWebTexts()
    {
        auto* texts = engine::Dictionary::create();
        for (const char* key :
             {"ConnectionError_Retry", "ConnectionError_Retry_Contact", "HVWebLayer_001", "HVWebLayer_005",
              "HVWebLayer_006", "HVWebLayer_007", "HVWebLayer_008", "HVWebLayer_009", "HVWebLayer_010",
              "HVWebLayer_011", "HVWebLayer_012", "HVWebLayer_013", "HVWebLayer_018"}) {
            texts->setObject(engine::String::create(std::string("<") + key + ">"), key);
        }
        ASSERT_TRUE(engine::PropertyList::writeToFile(texts, _dir.file("pack/localize/strings_eng.plist")));
    }

    // A page of the server whose body holds the links, one anchor each.
    void servePage(const std::string& path, const std::vector<std::string>& links)
    {
        std::string html = "<html><body>";
        for (const std::string& link : links) {
            html += "<a href=\"" + link + "\">x</a>";
        }
        _server.setRawRoute(path, html + "</body></html>");
    }
    void servePage(const std::string& path, const std::string& link)
    {
        servePage(path, link.empty() ? std::vector<std::string>{} : std::vector<std::string>{link});
    }

    // Switches to the web scene and runs until its first page has loaded (or failed).
    HVWebLayer* openWebScene(scene_def::SceneId id = scene_def::SCENE_WEB)
    {
        SceneManager::sharedManager()->replace(id);
        EXPECT_TRUE(runUntil([&] {
            HVWebLayer* layer = webLayer();
            return layer != nullptr && layer->getLastUri() != nullptr && !layer->getWebView()->isLoading();
        })) << "the first page never came";
        return webLayer();
    }

    static WebScene* webScene() { return dynamic_cast<WebScene*>(shownScene()); }
    static HVWebLayer* webLayer()
    {
        WebScene* scene = webScene();
        return scene != nullptr ? scene->getWebLayer() : nullptr;
    }
    static engine::WebView* webView()
    {
        HVWebLayer* layer = webLayer();
        return layer != nullptr ? layer->getWebView() : nullptr;
    }

    // Runs until the load under way has ended.
    bool runUntilLoaded()
    {
        return runUntil([] { return webView() == nullptr || !webView()->isLoading(); });
    }
    // Follows the link of the page shown as a tap would; true when a load began.
    bool tap(const std::string& href) { return webView()->followLink(href); }

    // Runs the web layer's hooks around an action of the link's word, as a native scheme does.
    static void runHooks(const std::string& link)
    {
        engine::RefPtr<WordAction> action = WordAction::forLink(link);
        webLayer()->nativeExecuteBefore(action.get());
        action->execute();
        webLayer()->nativeExecuteAfter(action.get());
    }

    // The last request the server saw on the path (a default one when none).
    server::LoopbackGameServer::Request lastOn(const std::string& path) const
    {
        std::vector<server::LoopbackGameServer::Request> seen = requestsOn(path);
        return seen.empty() ? server::LoopbackGameServer::Request{} : seen.back();
    }

    // The alert anywhere on the running scene, or null.
    static KWAlertLayer* alertShown()
    {
        engine::Node* scene = engine::Director::getInstance()->getRunningScene();
        return scene != nullptr ? findAlert(scene) : nullptr;
    }
    static KWAlertLayer* findAlert(engine::Node* node)
    {
        return dynamic_cast<KWAlertLayer*>(testsupport::findNode(
            node, [](engine::Node* child) { return dynamic_cast<KWAlertLayer*>(child) != nullptr; }));
    }
    // Presses the alert's first button and lets it go.
    void pressAlert(int tag = KWAlertLayer::kTagOkButton)
    {
        KWAlertLayer* alert = alertShown();
        ASSERT_NE(alert, nullptr);
        alert->menuAlertPressByTag(tag);
        _driver.stepFrames(2);
    }

    void writeBattleFile(const std::string& name, engine::Dictionary* content)
    {
        SaveData* data = SaveData::create(name);
        data->setData(content);
        ASSERT_TRUE(SaveDataManager::create()->saveAsEncription(data, false)) << name;
    }
    // A battle that has ended without its result reaching the server; an empty result URL
    // leaves the stage's own choice.
    void writeEndedBattle(const std::string& resultUrl)
    {
        auto* empty = engine::Dictionary::create();
        empty->setObject(engine::String::create(R"({"error_cd":0,"key":"ended"})"), "stage_data_dic");
        writeBattleFile(BattleDataManager::kBattleJsonFileName, empty);
        auto* stage = engine::Dictionary::create();
        stage->setObject(engine::String::create("ended"), "key");
        stage->setObject(engine::String::create("true"), "setup");
        stage->setObject(engine::String::create("true"), "battle_ended");
        stage->setObject(engine::String::create("false"), "battle_ended_connected");
        stage->setObject(engine::String::create(resultUrl), "result_url");
        writeBattleFile(BattleDataManager::fileNameOfDataID(BattleDataManager::SAVE_DATA_STAGE), stage);
        for (int id : {2, 3, 4, 5}) {
            writeBattleFile(BattleDataManager::fileNameOfDataID(id), empty);
        }
    }
    bool battleFileExists() const
    {
        return engine::FileUtils::getInstance()->isFileExist(_dir.file(BattleDataManager::kBattleJsonFileName));
    }
    static void savePending(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        std::unique_ptr<PostData> pending = PostData::create();
        for (const auto& [key, value] : fields) {
            pending->addValueWithKey(value, key);
        }
        ASSERT_TRUE(pending->savePostDatas());
    }
    static std::size_t pendingCount() { return PostData::createWithLoadData()->getPostDatas()->count(); }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static engine::SecureStore* credentials() { return engine::SecureStore::getInstance(); }
};
