#pragma once

#include <string>

class QOXPageLayer;

namespace Debug {

// The table of the debug pages (ids 1 to 34): each page's name and the making of its layer.
// Class-wide operations only, without state.
class PageCreator {
public:
    static constexpr int kFirstPageId = 1;
    static constexpr int kLastPageId = 34;

    // A new layer of the page's class, initialised, autoreleased and given its page id; null for
    // an id outside 1 to 34 and for a page that could not be made or whose init failed (it is then
    // destroyed).
    static QOXPageLayer* createById(int pageId);
    // The id of the page name (exact, case-sensitive); 0, which names no page, for any other name.
    static int getPageId(const std::string& name);
    // The name of the page id; empty for an id of no page.
    static std::string getPageName(int pageId);
};

} // namespace Debug
