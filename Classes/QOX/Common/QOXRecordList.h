#pragma once

#include "Core/Json/DataConverter.h"
#include "Core/Widget/Container.h"
#include "Core/Widget/Contents.h"
#include "Core/Widget/ContentsCreationAssigner.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <functional>
#include <vector>

// What the menu-page record lists (units, materials, equipment) share about walking and filling
// their engine arrays: the records of one type are read up to the first element of another kind,
// and a list filled without an assigner of its own still gets records of its type.
class QOXRecordList {
public:
    // An assigner making records of the type (its create(id)), for lists filled without one.
    template <typename Record> static ContentsCreationAssigner* creation()
    {
        static Creation<Record> made;
        return &made;
    }

    // The records of the array up to its first element that is no Record.
    template <typename Record> static std::vector<Record*> records(const engine::Array* array)
    {
        std::vector<Record*> out;
        if (array == nullptr) {
            return out;
        }
        for (engine::Ref* object : *array) {
            auto* record = dynamic_cast<Record*>(object);
            if (record == nullptr) {
                break;
            }
            out.push_back(record);
        }
        return out;
    }

    // Whether every element of the array is a Record: a sort gets nothing else to order. Logs
    // under the tag when not.
    template <typename Record> static bool holdsOnly(const engine::Array* array, const char* tag)
    {
        for (engine::Ref* object : *array) {
            if (dynamic_cast<Record*>(object) == nullptr) {
                engine::Log::error(tag, "a sort was given an array holding something other than its records; it is "
                                        "left as it is");
                return false;
            }
        }
        return true;
    }

    // Sorts the array in place with the order (only when it holds nothing but records) and then
    // numbers the owner's records by their places.
    template <typename Record>
    static void sort(Container& owner, engine::Array* array, const std::function<bool(Record*, Record*)>& lessThan,
                     const char* tag)
    {
        if (array == nullptr || !lessThan || !holdsOnly<Record>(array, tag)) {
            return;
        }
        Container::sortContents(array, [&lessThan](Contents* a, Contents* b) {
            return lessThan(static_cast<Record*>(a), static_cast<Record*>(b));
        });
        owner.assignIndex();
    }

    // Record i of the array gets the master record under the table's i-th key (a value that is no
    // dictionary gives none).
    template <typename Record> static void assignMasters(engine::Array* array, const engine::Dictionary* masters)
    {
        std::vector<Record*> list = records<Record>(array);
        std::size_t i = 0;
        for (const auto& [key, value] : *masters) {
            if (i >= list.size()) {
                break;
            }
            list[i++]->setMaster(DataConverter::toDictionaryObject(value));
        }
    }

private:
    template <typename Record> class Creation : public ContentsCreationAssigner {
    public:
        Contents* contentsToCreation(int id) override { return Record::create(id); }
    };
};
