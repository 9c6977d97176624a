#pragma once

#include "Classes/Connection/LayerTestFixture.h"

#include "Core/Scene/SceneManager.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "support/ResourcePack.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A menu scene whose pages the test makes: the maker is asked for the page of every page id (the
// page creator's page when the maker gives none). It carries the menu scene's id, so
// QOXScene::changePageById changes its page as it would the game's.
class MadePageScene : public QOXScene {
public:
    using Maker = std::function<QOXPageLayer*(int pageId)>;

    static MadePageScene* create(Maker maker)
    {
        auto* scene = engine::createWithInit<MadePageScene>();
        if (scene != nullptr) {
            scene->_maker = std::move(maker);
            scene->setSceneId(scene_def::SCENE_MENU_PAGE);
        }
        return scene;
    }

    QOXPageLayer* createPageLayer(int pageId) override
    {
        QOXPageLayer* page = _maker ? _maker(getPageId()) : nullptr;
        if (page == nullptr) {
            return QOXScene::createPageLayer(pageId);
        }
        // As the page creator gives it.
        page->setPageId(getPageId());
        return page;
    }

private:
    Maker _maker;
};

// A menu page test: the request world of LayerTestFixture on a portrait screen of the design size
// (640 x 960), with the server's resource half on the search paths (the bars' layouts come from
// it), and a page opened in the menu scene as a
// "native://page/" link opens it: the scene made (or reused) by QOXScene::changePageById, the
// link's query kept for the page id, and frames run until the scene shows the page. Later pages'
// suites derive from it and open their own page ids.
class MenuPageTestFixture : public LayerTestFixture {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        LayerTestFixture::SetUp();
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(engine::Size(640.0f, 960.0f));
        director->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        engine::FileUtils::getInstance()->addSearchPath(testsupport::serverResourcesPath());
        // A page's reply saves the command table where the search paths find it (as a device does
        // in its downloaded resources): a copy in the test's own pack, found first, so the
        // repository's file is never written.
        const std::string own = _dir.file("pack/save/qox/mst_command.plist");
        std::filesystem::create_directories(std::filesystem::path(own).parent_path());
        std::filesystem::copy_file(testsupport::serverResourcesPath() + "save/qox/mst_command.plist", own,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The page of the id in the menu scene, with these URL parameters kept for it (none for
    // nullopt); null (and a failure) when the scene never shows it.
    QOXPageLayer* openPage(int pageId, const std::optional<Fields>& parameters = std::nullopt)
    {
        QOXScene* scene = QOXScene::changePageById(pageId);
        EXPECT_NE(scene, nullptr) << "no menu scene for page " << pageId;
        if (scene == nullptr) {
            return nullptr;
        }
        if (parameters) {
            scene->setUrlParameters(pageId, query(*parameters));
        }
        return waitForPage(pageId);
    }
    template <typename Page> Page* openPageAs(int pageId, const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = dynamic_cast<Page*>(openPage(pageId, parameters));
        EXPECT_NE(page, nullptr) << "page " << pageId << " is not of the class asked for";
        return page;
    }

    // The same in a menu scene whose pages the maker makes, which replaces the running scene.
    QOXPageLayer* openMadePage(MadePageScene::Maker maker, int pageId)
    {
        MadePageScene* scene = MadePageScene::create(std::move(maker));
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) {
            return nullptr;
        }
        scene->setPageId(pageId);
        SceneManager::sharedManager()->replace(scene);
        return waitForPage(pageId);
    }

    // Frames until the menu scene's running layer is a page of the id, bounded by wall time.
    QOXPageLayer* waitForPage(int pageId)
    {
        EXPECT_TRUE(_driver.stepUntil([&] {
            QOXPageLayer* page = shownPage();
            return page != nullptr && page->getPageId() == pageId;
        })) << "page "
            << pageId << " never showed";
        return shownPage();
    }

    // The menu scene on screen (the incoming one of a transition), or null.
    static QOXScene* menuScene() { return dynamic_cast<QOXScene*>(shownScene()); }
    // The page the menu scene runs, or null.
    static QOXPageLayer* shownPage()
    {
        QOXScene* scene = menuScene();
        return scene != nullptr ? dynamic_cast<QOXPageLayer*>(scene->getRunningLayer()) : nullptr;
    }

    // A link's query as the URI parser gives it: key -> string value.
    static engine::Dictionary* query(const Fields& fields)
    {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : fields) {
            dictionary->setObject(engine::String::create(value), key);
        }
        return dictionary;
    }
};
