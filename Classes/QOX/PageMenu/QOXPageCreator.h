#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

class QOXPageLayer;

// The table of the native menu pages: each page's id, the key that names it in "native://page/"
// links, the jump ids by which server paths name a page to come back to, and the making of a
// page's layer. Class-wide operations only; the tables are made anew on every call.
class QOXPageCreator {
public:
    // The jump id of every page without one of its own: the unit list's.
    static constexpr int kDefaultJumpId = 100;
    // The page a jump id outside the table leads to: the unit list.
    static constexpr int kDefaultPageId = 5;

    // Page key -> page id, in key order.
    static std::map<std::string, int> getPageIdMap();
    // Jump id -> page id, in jump-id order. Page 1 has two jump ids, the others one or none.
    static std::map<int, int> getPageIdAndJumpIdMap();

    // The id of the key; 0 (no page) for a key that is not in the table.
    static int getPageId(const std::string& key);
    // The first key, in key order, of the page id; empty for an id without a page.
    static std::string getPageKey(int pageId);
    // The lowest jump id of the page; kDefaultJumpId for a page without one.
    static int getJumpId(int pageId);
    // getJumpId of the page the running menu scene (scene 21) shows; kDefaultJumpId when another
    // scene runs.
    static int getJumpIdOfCurrentPage();
    // The page of the jump id; kDefaultPageId for a jump id outside the table.
    static int getPageIdByJumpId(int jumpId);

    // A new layer of the page's class, initialised, autoreleased and given its page id; null for
    // an id outside the table and for a page whose init fails (the layer is then destroyed).
    static QOXPageLayer* createById(int pageId);

    // The making createById does for one class: construction and init() (which sees page id 0),
    // then the page id. Null, with the layer destroyed, when init() fails.
    template <typename Page> static Page* createPage(int pageId)
    {
        Page* page = engine::createWithInit<Page>();
        if (page != nullptr) {
            page->setPageId(pageId);
        }
        return page;
    }
};
