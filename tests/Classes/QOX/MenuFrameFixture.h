#pragma once

#include "Classes/Connection/LayerTestFixture.h"

#include "Core/Scene/SceneDef.h"
#include "QOX/PageMenu/QOXScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <initializer_list>
#include <string>
#include <utility>

// The menu frame's widgets (bars, page menu, badges) on the page scene of LayerTestFixture, with
// the sample pack's server half on the search path for their layouts and pictures. Frames run at
// 1/60 s; the menu scene (scene 21) can replace the page scene.
class MenuFrameFixture : public LayerTestFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {_dir.file("pack/"), testsupport::serverResourcesPath()};
    }

    // A dictionary of texts, as a page reply's "HEADER" object arrives.
    static engine::Dictionary* texts(std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : entries) {
            dictionary->setObject(engine::String::create(value), key);
        }
        return dictionary;
    }

    // The node added to the page scene; null stays null.
    template <typename T> T* onPage(T* node)
    {
        if (node != nullptr) {
            _scene->addChild(node);
        }
        return node;
    }

    // The menu scene in place of the page scene, on screen; null when it could not be made.
    QOXScene* openMenuScene()
    {
        QOXScene* scene = QOXScene::changePageById(0);
        if (scene != nullptr) {
            _driver.stepUntil([scene] { return shownScene() == scene; });
            _driver.stepFrames(2);
        }
        return scene;
    }

    testsupport::TouchInjector _fingers{_driver};
};
