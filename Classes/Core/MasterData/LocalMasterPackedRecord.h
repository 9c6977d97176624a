#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

// One master record as the table keeps it between its arrival and the first time anyone reads it:
// the kept columns' texts side by side in one block, their names shared by every record of the
// same reply. A reply brings thousands of records of a few dozen columns and most of them are
// never read in a session; a dictionary of text objects for each would cost a heap object and an
// entry per column up front. `unpack()` makes the dictionary the rest of the game reads.
class LocalMasterPackedRecord : public engine::Ref {
public:
    // The in-memory column names, in the order the texts are added.
    using Names = std::shared_ptr<const std::vector<std::string>>;

    // A record (one reference, the caller's) of the texts side by side, `ends` giving where each
    // ends (ascending, the last no further than the texts), made in one allocation; null when
    // the ends do not fit the texts or the allocation fails.
    static LocalMasterPackedRecord* make(Names names, std::string_view texts, const std::uint32_t* ends,
                                         std::size_t count);

    std::size_t count() const { return _count; }

    // A new dictionary (one reference, the caller's) of text objects under the names, in order;
    // where two columns share a name the later one wins, as storing them one by one gives.
    engine::Dictionary* unpack() const;

    // The object and its texts are one block from make().
    static void operator delete(void* block) { ::operator delete(block); }

private:
    LocalMasterPackedRecord(Names names, std::size_t count) : _names(std::move(names)), _count(count) {}

    // The offsets that follow the object stay aligned.
    static constexpr std::size_t kHeaderSize =
        (sizeof(engine::Ref) + sizeof(Names) + sizeof(std::size_t) + alignof(std::uint32_t) - 1) /
        alignof(std::uint32_t) * alignof(std::uint32_t);

    // The block after the object: `_count` end offsets, then the texts.
    std::uint32_t* ends() const
    {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(const_cast<LocalMasterPackedRecord*>(this)) +
                                                kHeaderSize);
    }
    char* texts() const { return reinterpret_cast<char*>(ends() + _count); }

    Names _names;
    std::size_t _count;
};
