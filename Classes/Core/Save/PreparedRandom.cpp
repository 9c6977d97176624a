/*
 * Keeps one lazily made list and leaves its storage and file work to RandomNumbers. Until load()
 * has run the list is empty, and both getRandom() and choiceIndexAtRandom() give 0.
 */
#include "Core/Save/PreparedRandom.h"

#include "Core/File/KWFileUtils.h"
#include "Core/Save/PreparedRandomAccessor.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <string>

namespace {
PreparedRandom* sharedInstance = nullptr;
constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;
} // namespace

PreparedRandom* PreparedRandom::getInstance()
{
    if (!sharedInstance) {
        // Without a writable path the list gets no file rather than one in the working folder.
        std::string folder = KWFileUtils::writablePathForUser();
        sharedInstance = new PreparedRandom(folder.empty() ? "" : folder + kFileName);
    }
    return sharedInstance;
}

void PreparedRandom::destroy()
{
    delete sharedInstance;
    sharedInstance = nullptr;
}

void PreparedRandom::load()
{
    _numbers.loadOrInitialize();
}

bool PreparedRandom::save() const
{
    return _numbers.save();
}

bool PreparedRandom::remove() const
{
    return _numbers.remove();
}

int PreparedRandom::choiceIndexAtRandom() const
{
    int count = size();
    if (count < 2) {
        return 0;
    }
    float scaled = static_cast<float>(engine::Random::lrand48()) * kTwoToMinus31 * static_cast<float>(count);
    // The largest draws round up to 1 in single precision, so 500 numbers can give 500 here; the
    // limit keeps the index at 499.
    return std::min(static_cast<int>(scaled), count - 1);
}

float PreparedRandom::getRandom(PreparedRandomAccessor& accessor) const
{
    float value = _numbers.get(accessor.getIndex());
    // Takes the last index, not the size: with 500 numbers, 499 wraps to 0. An empty list passes 0
    // instead of -1.
    accessor.incrementIndex(std::max(size() - 1, 0));
    return value;
}
