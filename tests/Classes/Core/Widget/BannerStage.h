#pragma once

#include "Classes/Core/Scene/SceneTestFixture.h"

#include "Connection/ServerSettings.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/FileUtils.h"
#include "support/LogCapture.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The banner suites' stage: a scene of the game running (a plain one, or the menu scene when a
// suite asks for it) at 1/60 s frames, fingers and keys through the real dispatcher, the banner
// pictures of tests/data/banner ("/img/banner/a.png" 320 x 100, "b.png" 320 x 120, "c.png"
// 200 x 80) and the downloaded half of the sample pack (the no-image picture 300 x 100, the
// arrows 40 x 60, the close button, the page marker) on the search paths, and a game server root
// for the links.
class BannerStage : public SceneTestFixture {
protected:
    static constexpr const char* kServerRoot = "https://game.example:4430/";

    class PlainScene : public KWScene {
    public:
        static PlainScene* create() { return engine::createWithInit<PlainScene>(); }
    };

    explicit BannerStage(bool menuScene = false) : SceneTestFixture(1.0f / 60.0f), _menuScene(menuScene) {}

    void SetUp() override
    {
        SceneTestFixture::SetUp();
        ASSERT_TRUE(ServerSettings::setGameServerUrl(kServerRoot));
        WebScene::_accessUrl.clear();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->addSearchPath(std::string(DH_TEST_DATA_DIR) + "/banner/");
        if (withServerResources()) {
            files->addSearchPath(testsupport::serverResourcesPath());
        }
        KWScene* scene = _menuScene ? SceneManager::sharedManager()->create(scene_def::SCENE_MENU_PAGE)
                                    : static_cast<KWScene*>(PlainScene::create());
        ASSERT_NE(scene, nullptr);
        director()->runWithScene(scene);
        _scene = scene;
        _driver.stepFrames(1);
        _log.emplace();
    }

    void TearDown() override
    {
        _log.reset();
        WebScene::_accessUrl.clear();
        SceneTestFixture::TearDown();
    }

    virtual bool withServerResources() const { return true; }

public:
    // A banner definition of the server.
    static engine::Dictionary* banner(const std::string& path, const std::string& url, const std::string& text)
    {
        auto* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(path), "path");
        entry->setObject(engine::String::create(url), "url");
        entry->setObject(engine::String::create(text), "text");
        return entry;
    }

    // Definitions with the list and the top-level numbers given as texts, as the server sends them.
    static engine::Dictionary* definitions(const std::vector<engine::Ref*>& list,
                                           const std::vector<std::pair<std::string, std::string>>& numbers)
    {
        auto* all = engine::Dictionary::create();
        auto* array = engine::Array::create();
        for (engine::Ref* element : list) {
            array->addObject(element);
        }
        all->setObject(array, "list");
        for (const auto& [key, value] : numbers) {
            all->setObject(engine::String::create(value), key);
        }
        return all;
    }

protected:
    int clicks() const
    {
        int count = 0;
        for (const engine::AudioCall& call : _audio->calls()) {
            count += call.name == "playEffect" && !call.args.empty() && call.args[0] == QOXPageLayer::kClickSound;
        }
        return count;
    }

    std::vector<std::string> platformCalls(const std::string& method) const
    {
        std::vector<std::string> arguments;
        for (const engine::JavaCall& call : _platform->calls()) {
            if (call.method == method) {
                arguments.push_back(call.args.empty() ? std::string() : call.args[0]);
            }
        }
        return arguments;
    }

    bool logged(const std::string& part) const { return _log && _log->contains(part); }

    testsupport::TouchInjector _fingers{_driver};
    KWScene* _scene = nullptr;
    std::optional<testsupport::LogCapture> _log;

private:
    bool _menuScene = false;
};
