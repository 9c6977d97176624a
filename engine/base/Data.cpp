/*
 * Builds and reads the shared byte buffer, keeping a null Data distinct from an empty one wherever
 * the return type allows it.
 */
#include "engine/base/Data.h"

namespace engine {

// A buffer is made even for an empty vector, so a Data built here is never null.
Data::Data(std::vector<unsigned char> bytes)
    : _bytes(std::make_shared<const std::vector<unsigned char>>(std::move(bytes)))
{
}

Data::Data(const unsigned char* bytes, std::size_t size)
    : Data(std::vector<unsigned char>(bytes, bytes + size))
{
}

Data Data::fromString(std::string_view text)
{
    return Data(std::vector<unsigned char>(text.begin(), text.end()));
}

const unsigned char* Data::getBytes() const
{
    // Null for an empty buffer too, so only isNull() tells the two cases apart.
    return _bytes && !_bytes->empty() ? _bytes->data() : nullptr;
}

std::string Data::toString() const
{
    return _bytes ? std::string(_bytes->begin(), _bytes->end()) : std::string();
}

const std::vector<unsigned char>& Data::bytes() const
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<unsigned char> empty;
    return _bytes ? *_bytes : empty;
}

bool Data::operator==(const Data& other) const
{
    if (isNull() || other.isNull()) {
        return isNull() == other.isNull();
    }
    return *_bytes == *other._bytes;
}

} // namespace engine
