#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <unordered_map>

namespace engine {
class Dictionary;
}

// Parsed property-list dictionaries kept by path, so a file that many screens read (a command's
// direction data, say) is parsed once. The shared instance is used on the main thread only.
class KWPlistCache : public engine::Ref {
public:
    // Made and initialised on first use; null when the initialisation fails.
    static KWPlistCache* getInstance();
    static void destroyInstance();

    // Empties the cache; always succeeds.
    virtual bool init();

    // The cached dictionary of the path, unchanged; otherwise the file (found through the search
    // paths) is read when it is an XML property list whose root is a dictionary, and the result is
    // kept. Null, and nothing kept, for a missing, binary or unreadable file.
    engine::Dictionary* loadPlist(const std::string& path);
    void removeCache(const std::string& path);
    void removeAllCache();

private:
    std::unordered_map<std::string, engine::RefPtr<engine::Dictionary>> _dictionaries;
};
