#pragma once

#include "Core/Json/KWJSON.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace resulttest {

// A result document of tests/data/Battle/Result. Header only: it needs DH_TEST_DATA_DIR, which
// only the test programs have.
inline engine::RefPtr<KWJSON> resultDocument(const std::string& name)
{
    const std::string path = std::string(DH_TEST_DATA_DIR) + "/Battle/Result/" + name;
    engine::RefPtr<KWJSON> json(KWJSON::createWithDataFromFile(path.c_str()));
    EXPECT_NE(json.get(), nullptr) << path;
    return json;
}

} // namespace resulttest
