#pragma once

#include "Connection/KWHttpConnection.h"
#include "Connection/ServerSettings.h"
#include "Core/Text/StringTranslator.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/java/HeadlessPlatformSupportJava.h"
#include "engine/java/JavaBridge.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "server/LoopbackGameServer.h"
#include "support/EngineTestFixture.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What an owner's callback saw of one reply.
struct SeenReply {
    long code = 0;
    bool succeed = false;
    std::string tag;
    std::string userData;
    std::string error;
};

// An owner of fixed requests, as a screen would be: it forgets its requests when it goes, so a
// reply after that reaches nobody. It writes what it sees into a list the test keeps.
class ReplyOwner {
public:
    explicit ReplyOwner(std::vector<SeenReply>& seen) : _seen(seen) {}
    ~ReplyOwner() { KWHttpConnection::cancelCallbacksFor(this); }

    void onReply(engine::HttpClient* client, const engine::HttpResponse* response)
    {
        (void)client;
        _seen.push_back(SeenReply{response->getResponseCode(), response->isSucceed(),
                                  response->getHttpRequest().getTag(), response->getHttpRequest().getUserData(),
                                  response->getErrorBuffer()});
    }

private:
    std::vector<SeenReply>& _seen;
};

// A request test's world: a fresh writable folder with its own stores, the loopback HTTPS game
// server as the game-server root (its authority trusted by the shared HTTP client), a headless
// platform with known device values, a localisation table of known texts, and the downloaded
// resources' probe files present (markDownloaded(false) takes one away). Replies are run by the
// engine's frame loop at 1/60 s. Its helpers are public, so that the cases of a table can call
// them on the fixture they are handed.
class ConnectionTestFixture : public testsupport::EngineTestFixture {
public:
    static constexpr const char* kRetryText = "RETRY-TEXT";
    static constexpr const char* kContactText = "CONTACT-TEXT";
    static constexpr const char* kLatestVersionText = " has a new version.";
    static constexpr const char* kMoveToStoreText = " opens the store.";

    std::vector<std::string> searchPaths() const override { return {_dir.file("pack/")}; }

    void resetMore() override
    {
        ResourcesManager::Destroy();
        StringTranslator::Destroy();
    }

    void SetUp() override
    {
        EngineTestFixture::SetUp();
        engine::MainThread::clear();
        engine::MainThread::markCurrentAsMain();
        engine::UserDefault::destroyInstance();
        engine::SecureStore::destroyInstance();
        engine::JavaBridge::getInstance().resetToHeadless();
        auto platform = std::make_unique<engine::HeadlessPlatformSupportJava>();
        platform->setAppVer("2.3.4");
        platform->setUniqueID("dev-1");
        platform->setModelName("Pixel 7");
        platform->setOSVer("14");
        engine::JavaBridge::getInstance().setPlatformSupport(std::move(platform));

        ASSERT_TRUE(_server.isRunning());
        engine::HttpClient::getInstance()->setCaBundlePath(_server.caBundlePath());
        ASSERT_TRUE(ServerSettings::setGameServerUrl(_server.url()));
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(_dir.file("pack/localize")));
        writeTexts();
        markDownloaded(true);
    }

    void TearDown() override
    {
        // Every reply still out is delivered (to owners that have cancelled), so no request is left
        // holding itself into the next test.
        engine::HttpClient::getInstance()->drain();
        engine::MainThread::drain();
        engine::AutoreleasePool::getInstance().clear();
        engine::MainThread::clear();
        engine::SecureStore::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::JavaBridge::getInstance().resetToHeadless();
        EngineTestFixture::TearDown();
    }

    void writeTexts()
    {
        auto* texts = engine::Dictionary::create();
        texts->setObject(engine::String::create(kRetryText), "ConnectionError_Retry");
        texts->setObject(engine::String::create(kContactText), "ConnectionError_Retry_Contact");
        texts->setObject(engine::String::create(kLatestVersionText), "Alert_LatestVersion");
        texts->setObject(engine::String::create(kMoveToStoreText), "Alert_MoveToStore");
        ASSERT_TRUE(engine::PropertyList::writeToFile(texts, _dir.file("pack/localize/strings_eng.plist")));
    }

    // The probe files by which the app tells that the resources were downloaded.
    void markDownloaded(bool downloaded)
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const char* probe :
             {"images/character_skin/base/10011.png", "ccbi/tutorial/BattleTutoLayer.ccbi", "sounds/mapping.plist"}) {
            std::string path = _dir.file(std::string("pack/") + probe);
            if (!downloaded) {
                files->removeFile(path);
                return;
            }
            files->createDirectory(path.substr(0, path.rfind('/')));
            ASSERT_TRUE(files->writeStringToFile("probe", path));
        }
    }

    // The stored state most body cases start from.
    static void storeVersions(const std::string& dataVersion, const std::string& masterVersion)
    {
        engine::UserDefault::getInstance()->setStringForKey("dataVersion", dataVersion);
        engine::UserDefault::getInstance()->setStringForKey("masterVersion", masterVersion);
    }
    static void storeLoginBlob(const std::string& blob)
    {
        engine::SecureStore::getInstance()->setStringForKey("preRequestData", blob);
    }
    // "resources-large" for a frame wider than 320 pixels, else "resources-small".
    static void chooseResourceDirectory(bool large)
    {
        engine::Director::getInstance()->setFrameSize(large ? engine::Size(640, 1136) : engine::Size(320, 480));
        ResourcesManager::sharedManager()->setResorutionGroupSize();
    }

    bool runUntil(const std::function<bool()>& condition) { return _driver.stepUntil(condition); }
    // Runs frames until the server has seen `count` requests and the owner `replies` replies.
    bool runUntilSeen(std::size_t count, const std::vector<SeenReply>& seen, std::size_t replies = 1)
    {
        return runUntil([&] { return _server.requestCount() >= count && seen.size() >= replies; });
    }

    server::LoopbackGameServer _server;
    testsupport::FrameDriver _driver;
};
