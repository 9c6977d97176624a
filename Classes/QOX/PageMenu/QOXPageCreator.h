#pragma once

#include <map>
#include <string>

class QOXPageLayer;

// The table of the native menu pages: each page's id and the key that names it in
// "native://page/" links, and the pages built so far (the server-driven layout playback, page 18,
// and the resource update, page 27).
class QOXPageCreator {
public:
    // Page key -> page id, in key order; made anew on every call.
    static std::map<std::string, int> getPageIdMap();
    // The id of the key; 0 (no page) for a key that is not in the table.
    static int getPageId(const std::string& key);
    // The first key, in key order, of the page id; empty for an id without a page.
    static std::string getPageKey(int pageId);
    // A new page for the id, with its page id set (autoreleased); null for a page not built yet.
    static QOXPageLayer* createById(int pageId);
};
