#pragma once

#include "Classes/QOX/Common/ScrollPageProbe.h"
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Scene/ModalLayer.h"
#include "Core/Scene/SceneDef.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Web/WebScene.h"

#include "engine/input/EventKeyboard.h"

#include <string>

// A page built as one tall scroll, opened in the menu scene on the loopback server: the page's
// document is a test-written reply with the scene's header, and the web scene's last address is
// cleared so a back link can be read off it.
class ScrollPageFixture : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        WebScene::_accessUrl.clear();
    }

    // The reply the server gives for the page's document: the header, then the members given.
    void serveDocument(const std::string& path, const std::string& members = "")
    {
        _server.setRoute(path, std::string("{") + kHeader + (members.empty() ? "" : ", ") + members + "}");
    }

    // Frames until the page shows its document, bounded by wall time, and two more for its
    // children to settle; null stays null.
    template <typename Page> Page* shownOnceFilled(Page* page)
    {
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        _driver.stepFrames(2);
        return page;
    }

    // On the page shown: the back key first closes a shown modal layer (with the cancel sound) and
    // the page stays; another key does nothing; the back key then leaves for the back URL.
    void expectBackKeyClosesAModalFirst(QOXPageLayer* page, const std::string& backUrl)
    {
        menuScene()->displayModalLayer(ModalLayer::create());
        _driver.stepFrames(1);
        ASSERT_NE(shownModal(), nullptr);
        const int cancels = cancelSounds();
        _fingers.pressKey(engine::KeyCode::Back);
        _driver.stepFrames(2);
        EXPECT_EQ(shownModal(), nullptr);
        EXPECT_EQ(cancelSounds(), cancels + 1);
        EXPECT_EQ(shownPage(), page);
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE);
        if (auto* keys = dynamic_cast<KeyEventHandleLayerObserver*>(page)) {
            keys->keyClick(KeyEventHandleLayerObserver::KEY_MENU);
        }
        _driver.stepFrames(2);
        EXPECT_EQ(shownSceneId(), scene_def::SCENE_MENU_PAGE) << "other keys do nothing";

        _fingers.pressKey(engine::KeyCode::Back);
        ASSERT_TRUE(_driver.stepUntil([] { return shownSceneId() == scene_def::SCENE_WEB; }));
        EXPECT_EQ(WebScene::_accessUrl, backUrl);
    }

private:
    static constexpr const char* kHeader = R"("HEADER": {"name": "Rowan", "lv": "18", "coin": "12000"})";
};
