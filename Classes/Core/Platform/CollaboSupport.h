#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace quorel::plugin {

// Collaboration parameters that other apps hand over through a launch link, kept until the web
// layer has sent them to the server. They live in "save/c.plist" in the app area: despite the
// name, the JSON text of an object of appli names, each holding an object of key-to-value texts,
// with every byte complemented (a keyless scramble, not a secret). Main thread only.
class CollaboSupport {
public:
    struct Param {
        std::string appli;
        std::string key;
        std::string value;
    };

    // The saved dictionary (autoreleased); empty when the file is missing, empty or not JSON.
    static engine::Dictionary* load();
    // Replaces the file with the dictionary's JSON, atomically: the old content stays readable
    // until the complete new file takes its place. Up to three attempts; false (and a log line)
    // when all failed, the old file then being left as it was.
    static bool save(engine::Dictionary* dictionary);
    // Stores the key's value inside the appli's object; nothing when the key or the appli is empty.
    static void addParam(const Param& param);
    static void deleteKey(const std::string& appli);
    // Removes the file.
    static void deleteAll();
    // True when at least one appli is saved.
    static bool isSaveData();

    // The query values "key" and "value" of the URI, for the appli; an empty appli becomes the
    // query's "appli", or "default" when the query has none.
    static Param makeParamFromNativeData(const std::string& appli, const std::string& uri);
    // The first saved appli (in file order) with its keys and its values each joined by ",";
    // an empty parameter when nothing is saved.
    static Param makeParamFromSaveData();
    // The same for the named appli; an empty parameter when it is not saved.
    static Param makeParamFromSaveDataWithAppli(const std::string& appli);

    // The file's full path; empty without a writable path.
    static std::string filePath();
};

} // namespace quorel::plugin
