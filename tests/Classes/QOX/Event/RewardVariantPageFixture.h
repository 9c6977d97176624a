#pragma once

#include "Classes/QOX/Common/ScrollPageProbe.h"
#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Web/WebScene.h"

#include <optional>
#include <string>

// The point and ranking reward pages opened by link in the menu scene against the loopback server,
// with replies the tests write.
class RewardVariantPageFixture : public UnitListPageFixture {
protected:
    void SetUp() override
    {
        UnitListPageFixture::SetUp();
        WebScene::_accessUrl.clear();
    }

    // The reply the server gives on the path: a back URL, then the members given.
    void serveReward(const std::string& path, const std::string& members = "")
    {
        _server.setRoute(path, std::string(R"({"back_url": "/event/top")") + (members.empty() ? "" : ", ") + members +
                                   "}");
    }

    // The page opened by a link with these parameters, once its document has come; null when it never does.
    template <typename Page> Page* openReward(const std::optional<Fields>& parameters = std::nullopt)
    {
        auto* page = openPageAs<Page>(Page::kPageId, parameters);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
        _driver.stepFrames(2);
        return page;
    }
};
