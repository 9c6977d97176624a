#pragma once

#include "Classes/QOX/Common/ScrollPageFixture.h"

#include "Connection/QOXHttpConnection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The point and ranking reward pages opened by link in the menu scene: what each asks for.
class RewardVariantPageFixture : public ScrollPageFixture {
protected:
    // Opened by link without and with an "event_id", the page asks by POST for its own path with the
    // event id behind it, under its own tag, with its own data source and screen in place.
    template <typename Page, typename Source, typename Screen>
    void expectOwnRequest(const std::string& path, const std::string& tag)
    {
        struct Case {
            const char* name;
            std::optional<Fields> parameters;
            std::string path;
        };
        const Case cases[] = {
            {"none", std::nullopt, path + "0"},
            {"given", Fields{{"event_id", "12"}}, path + "12"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            serveDocument(c.path);
            auto* page = openPageAs<Page>(Page::kPageId, c.parameters);
            ASSERT_NE(page, nullptr);
            EXPECT_FALSE(page->isVisible());
            ASSERT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the document never came";
            ASSERT_EQ(requestsOn(c.path).size(), 1u);
            EXPECT_EQ(requestsOn(c.path).front().method, "POST");
            QOXHttpConnection::RequestParam param;
            page->setRequestParamOfEventReward(param);
            EXPECT_EQ(param.path, c.path);
            EXPECT_EQ(param.tag, tag);
            EXPECT_NE(page->template getDataSource<Source>(), nullptr);
            EXPECT_NE(dynamic_cast<Screen*>(page->getScrollLayer()), nullptr);
            openList();
        }
    }
};
