/*
 * Loads the tips once in the constructor and then answers random draws from memory. A failed load
 * leaves the category count at 0, which choiceRandom tests before using it as a divisor.
 */
#include "Resource/Update/TipsData.h"

#include "Resource/Update/RandomHundred.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace Resource {

TipsData::TipsData(const std::string& fileName)
    : StorableValueMap(engine::FileUtils::getInstance()->fullPathForFilename(fileName))
{
    if (!load()) {
        engine::Log::info("TipsData", "no tips from " + fileName);
        return;
    }
    for (const auto& [name, tips] : getMap()) {
        _categoryNames.push_back(name);
    }
    _categoryCount = static_cast<int>(_categoryNames.size());
}

std::string TipsData::choiceRandom() const
{
    if (_categoryCount == 0) {
        return "";
    }
    // The remainder keeps a draw of 1 to 100 inside the list: with 3 categories, a draw of 100
    // gives index 1.
    const std::string& category = _categoryNames[static_cast<std::size_t>(drawOneToHundred() % _categoryCount)];
    const engine::Value& tips = get(category);
    if (tips.getType() != engine::Value::Type::VECTOR || tips.asValueVector().empty()) {
        return "";
    }
    const engine::ValueVector& texts = tips.asValueVector();
    return texts[static_cast<std::size_t>(drawOneToHundred()) % texts.size()].asString();
}

} // namespace Resource
