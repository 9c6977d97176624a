#pragma once

#include "Classes/QOX/Common/ScrollPageProbe.h"
#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The data source of a page built as one tall scroll, fresh for each case, with the master tables
// its featured entries look their records up in.
template <typename Source> class ScrollPageSourceFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        _source = Source::create();
        ASSERT_TRUE(_source);
    }

    // The reply text read by the data source.
    void read(const std::string& text)
    {
        KWJSON* reply = KWJSON::createWithJSONString(text.c_str());
        ASSERT_NE(reply, nullptr);
        _source->setup(reply);
    }

    std::vector<std::string> incentives() const { return scrollpage::describe(_source->getIncentives()); }

    engine::RefPtr<Source> _source;
};
