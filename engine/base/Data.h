#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An immutable byte buffer shared by copies: copying a Data never copies the bytes.
// A default Data is null (no buffer), which is how a failed read is reported; an empty file
// gives a non-null Data of size 0.
class Data {
public:
    Data() = default;
    explicit Data(std::vector<unsigned char> bytes);
    Data(const unsigned char* bytes, std::size_t size);
    static Data fromString(std::string_view text);

    bool isNull() const { return _bytes == nullptr; }
    const unsigned char* getBytes() const;
    std::size_t getSize() const { return _bytes ? _bytes->size() : 0; }
    std::string toString() const;
    const std::vector<unsigned char>& bytes() const;

    bool operator==(const Data& other) const;

private:
    std::shared_ptr<const std::vector<unsigned char>> _bytes;
};

} // namespace engine
