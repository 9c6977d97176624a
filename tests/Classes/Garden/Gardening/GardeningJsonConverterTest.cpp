/*
 * Feeds short reply texts through the warehouse reader and compares the result as serialized text,
 * so that key order, item order and filled-in defaults are checked by one string comparison.
 */
#include "Garden/Gardening/GardeningJsonConverter.h"

#include "Core/Json/KWJSON.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string read(const char* document)
{
    KWJSON* json = KWJSON::createWithJSONString(document);
    GardeningJsonConverter::WareHouse* reader = GardeningJsonConverter::WareHouse::create();
    return KWJSON::convertObjectToString(reader->all(json));
}

TEST(GardeningJsonConverterTest, ShelvesKeepTheirKeysAndItemsTheirReplyOrderAndMissingTextsReadAsTheMarker)
{
    // Item "9" stays ahead of "2", so the order is the reply's and not that of the keys. "a.png"
    // has no obj_path and gets "none"; the empty shelf "1" stays as an empty array.
    EXPECT_EQ(read(R"({"shelfs":{"3":{"9":{"path":"b.png","obj_path":"bo.png"},"2":{"path":"a.png"}},"1":{}}})"),
              R"({"shelfs":{"3":[{"path":"b.png","obj_path":"bo.png"},{"path":"a.png","obj_path":"none"}],"1":[]}})");
}

TEST(GardeningJsonConverterTest, AMissingWarehouseOrShelfListReadsAsNoShelves)
{
    EXPECT_EQ(read("{}"), R"({"shelfs":{}})");
    GardeningJsonConverter::WareHouse* reader = GardeningJsonConverter::WareHouse::create();
    EXPECT_EQ(KWJSON::convertObjectToString(reader->all(nullptr)), R"({"shelfs":{}})");
    EXPECT_EQ(KWJSON::convertObjectToString(reader->shelf(nullptr)), "[]");
}

} // namespace
