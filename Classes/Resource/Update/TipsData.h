#pragma once

#include "Core/Save/StorableValueMap.h"

#include <string>
#include <vector>

namespace Resource {

// The tips of the update screen: a property list whose keys are tip categories and whose values
// are arrays of tip texts, found through the search paths. A missing or unreadable file gives no
// tips.
class TipsData : public StorableValueMap {
public:
    static constexpr const char* kFileName = "texts/tips.plist";

    // Reads the file (kFileName through the search paths by default).
    explicit TipsData(const std::string& fileName = kFileName);

    // A random tip: a category drawn from the categories, then a text drawn from its array. The
    // empty text without categories, for an empty array and for a category that is no array.
    std::string choiceRandom() const;

    // In the map's key order.
    const std::vector<std::string>& getCategoryNames() const { return _categoryNames; }
    int getCategoryCount() const { return _categoryCount; }

private:
    std::vector<std::string> _categoryNames;
    int _categoryCount = 0;
};

} // namespace Resource
