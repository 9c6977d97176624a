#pragma once

#include "Classes/QOX/Common/ScrollPageProbe.h"
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Web/WebScene.h"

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

private:
    static constexpr const char* kHeader = R"("HEADER": {"name": "Rowan", "lv": "18", "coin": "12000"})";
};
