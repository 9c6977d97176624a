#pragma once

#include "Debug/Menu/MenuLayer.h"

#include <string>
#include <utility>
#include <vector>

class ConnectableLayer;
class KWJSON;
class QOXHttpConnectionSubject;

namespace engine {
class Dictionary;
}

namespace Debug {

// The situations the game server lists for testing, kept on the device between a list reply and
// the menu that shows it. A file holds the reply as nested dictionaries of texts; a situation is a
// top-level entry whose value is a dictionary, keyed by its number.
class SituationList {
public:
    struct Entry {
        // The key read as a decimal number; 0 for a key that is no number.
        int id;
        // Not owned: autoreleased with the dictionary the file was read into.
        engine::Dictionary* situation;
    };

    // Sends the request of the path and tag, without post fields, through the page's connection.
    static void requestList(ConnectableLayer& page, const char* path, const char* tag);
    // For the finished request of the list tag: keeps its reply in the file and shows the debug
    // page of the list. A reply to another request changes nothing.
    static void keepList(QOXHttpConnectionSubject* subject, const char* tag, const char* file, int pageId);

    // The file under the app's writable folder ("save/..." gives AppData/save/...).
    static std::string pathOf(const char* file);
    // Writes the reply (replacing the old file); false, with a log line, when there is no reply
    // or the file could not be written, and then the old file stays.
    static bool save(KWJSON* reply, const char* file);
    // The situations of the file by ascending number; none for a missing, malformed or empty file.
    static std::vector<Entry> load(const char* file);
    // One record a situation of the file, in load order, filled by assign(info, situation).
    template <class Info, class Assign> static std::vector<Info> readInfos(const char* file, Assign assign)
    {
        std::vector<Info> infos;
        for (const Entry& entry : load(file)) {
            Info info;
            info.id = entry.id;
            assign(info, entry.situation);
            infos.push_back(std::move(info));
        }
        return infos;
    }

    // One row a record, in record order: the id as tag, the title as caption.
    template <class Info> static void addRows(MenuLayer& menu, const std::vector<Info>& infos)
    {
        for (const Info& info : infos) {
            menu.addItem(MenuLayer::Item(static_cast<unsigned int>(info.id), info.title));
        }
    }

    // The first record whose id is the row's tag; null when none is.
    template <class Info> static const Info* findByTag(const std::vector<Info>& infos, unsigned int tag)
    {
        for (const Info& info : infos) {
            if (static_cast<unsigned int>(info.id) == tag) {
                return &info;
            }
        }
        return nullptr;
    }

    // The member as a text; empty when it is missing or no text.
    static std::string textOf(const engine::Dictionary* situation, const char* key);
};

} // namespace Debug
