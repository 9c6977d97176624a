#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

// A page-layout list: how a layout-backed panel is filled. The file, a property-list dictionary
// under the app folder's "save/qox/config/", maps entry keys ("ccbi", "text", "bgImage", "menu",
// "url", "badge", "hint") to entries of a node tag, a kind and the data: weighted alternatives
// for texts, pictures and layout files, a tag -> URL dictionary, menu items, badge placements.
// A plain object owned (and deleted) by whoever makes it. Without a readable file every lookup
// gives its default.
class QOXPageLayoutPlist {
public:
    // One entry as the layer fills it: a value type, copied freely. The data is not retained: it
    // is the list's own object (changing it changes the list) or an autoreleased text.
    struct ConfigPlistParam {
        int tag = -1;
        std::string key;
        std::string type;
        engine::Ref* data = nullptr;

        // The data as text, with "<br>", "<br />" and the escapes backslash-r-backslash-n,
        // backslash-n and backslash-r written by the file's authors turned into line breaks; empty
        // when the data is no text.
        std::string data2text() const;
    };

    // A list without dictionary.
    static std::unique_ptr<QOXPageLayoutPlist> create();
    // A list set up from the file of that name.
    static std::unique_ptr<QOXPageLayoutPlist> createWithSetup(const std::string& fileName);

    QOXPageLayoutPlist() = default;
    virtual ~QOXPageLayoutPlist();
    QOXPageLayoutPlist(const QOXPageLayoutPlist&) = delete;
    QOXPageLayoutPlist& operator=(const QOXPageLayoutPlist&) = delete;

    // Drops the dictionary held and reads the file at makePath(fileName); a missing file, one that
    // is no property-list dictionary, or a name that would leave the folder leaves none.
    void setup(const std::string& fileName);
    // The app folder's "save/qox/config/" + the name; empty for a name with a ".." element.
    static std::string makePath(const std::string& fileName);

    // Merges the dictionary into the list: a dictionary under a key that holds a dictionary on both
    // sides is merged key by key, every other value replaces the one under its key. Nothing
    // without a list or for null.
    void copyAdditionalData(engine::Dictionary* additional);

    // The entry under the key with its own "data" object; tag -1, empty type and no data when
    // there is none (a missing or non-text "tag" or "type" alone leaves -1 or empty).
    ConfigPlistParam getDataForKey(const std::string& key) const;
    // The "url" entry's URL for a button tag (decimal text); empty when there is none.
    std::string getUrlForKey(const std::string& tagText) const;
    // An entry whose data is one alternative of the key's list as a new text: a weighted random
    // pick for index -1, else the alternative at that index; the default text when there is no
    // such entry or alternative.
    ConfigPlistParam getTextForKey(const std::string& key, const std::string& def, int index = -1) const;
    ConfigPlistParam getCcbiPathForKey(const std::string& key, const std::string& def, int index = -1) const;
    ConfigPlistParam getImagePathForKey(const std::string& key, const std::string& def, int index = -1) const;

    // The "data" text of the alternative at the index; the default for no array, an index outside
    // it, or an alternative that is no dictionary with a text "data".
    static std::string getDataWithIndex(const engine::Array* alternatives, const std::string& def, int index);
    // A weighted random pick (lrand48) among the alternatives with a text "data" and a weight
    // above 0 in "per" (a text's leading integer, an integer, or a float without its fraction);
    // the default when none is left.
    static std::string getRandomData(const engine::Array* alternatives, const std::string& def);

    virtual engine::Dictionary* getPlist() const { return _plist.get(); }

private:
    // Tag and type of the key's entry, and its data picked as one alternative's text.
    ConfigPlistParam getAlternativeForKey(const std::string& key, const std::string& def, int index) const;
    // The key's entry dictionary, or null.
    engine::Dictionary* entryForKey(const std::string& key) const;

    engine::RefPtr<engine::Dictionary> _plist;
};
