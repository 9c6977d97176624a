#include "Core/Save/RandomNumbers.h"

#include "Core/Json/DataConverter.h"
#include "Core/Save/StorableString.h"
#include "engine/platform/Random.h"

#include <cstdlib>
#include <locale>
#include <sstream>

namespace {

constexpr float kTwoToMinus31 = 1.0f / 2147483648.0f;

std::string writtenForm(float value)
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << static_cast<double>(value);
    return stream.str();
}

float readForm(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

} // namespace

float RandomNumbers::get(int index) const
{
    if (index < 0 || index >= size()) {
        return 0.0f;
    }
    return _numbers[static_cast<std::size_t>(index)];
}

void RandomNumbers::initList(int count)
{
    _numbers.clear();
    for (int i = 0; i < count; ++i) {
        float drawn = static_cast<float>(engine::Random::lrand48()) * kTwoToMinus31;
        // The file keeps six significant digits; keeping more in memory would make a resumed
        // battle, which reads the file, draw other numbers than the battle that made the list.
        // Six digits survive the trip through a float, so the rounded value reads back exactly.
        _numbers.push_back(readForm(writtenForm(drawn)));
    }
}

std::string RandomNumbers::convertToString() const
{
    std::string text;
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += writtenForm(_numbers[i]);
    }
    return text;
}

void RandomNumbers::convertToList(const std::string& text)
{
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, text, ",");
    _numbers.clear();
    _numbers.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        _numbers.push_back(readForm(piece));
    }
}

bool RandomNumbers::save() const
{
    StorableString file(_path);
    file.set(convertToString());
    return file.save();
}

void RandomNumbers::loadOrInitialize()
{
    StorableString file(_path);
    if (file.load()) {
        convertToList(file.get());
        return;
    }
    initList(_capacity);
    save();
}

bool RandomNumbers::remove() const
{
    return StorableString(_path).remove();
}
