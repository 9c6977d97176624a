#include "Core/MasterData/LocalMasterPackedRecord.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

LocalMasterPackedRecord* LocalMasterPackedRecord::make(Names names, std::string_view texts, const std::uint32_t* ends,
                                                       std::size_t count)
{
    static_assert(sizeof(LocalMasterPackedRecord) <= kHeaderSize, "the texts must not overlap the object");
    if (count > 0 && !ends) {
        return nullptr;
    }
    std::uint32_t previous = 0;
    for (std::size_t column = 0; column < count; ++column) {
        if (ends[column] < previous || ends[column] > texts.size()) {
            return nullptr;
        }
        previous = ends[column];
    }
    if (count > (std::numeric_limits<std::size_t>::max() - kHeaderSize - texts.size()) / sizeof(std::uint32_t)) {
        return nullptr;
    }
    void* block = ::operator new(kHeaderSize + count * sizeof(std::uint32_t) + texts.size(), std::nothrow);
    if (!block) {
        return nullptr;
    }
    auto* record = new (block) LocalMasterPackedRecord(std::move(names), count);
    if (count > 0) {
        std::memcpy(record->ends(), ends, count * sizeof(std::uint32_t));
    }
    if (!texts.empty()) {
        std::memcpy(record->texts(), texts.data(), texts.size());
    }
    return record;
}

engine::Dictionary* LocalMasterPackedRecord::unpack() const
{
    auto* record = new engine::Dictionary();
    const std::size_t named = _names ? std::min(_count, _names->size()) : 0;
    record->reserve(named);
    const char* block = texts();
    std::uint32_t begin = 0;
    for (std::size_t column = 0; column < named; ++column) {
        const std::uint32_t end = ends()[column];
        auto* text = new engine::String(std::string_view(block + begin, end - begin));
        record->setObject(text, (*_names)[column]);
        text->release();
        begin = end;
    }
    return record;
}
