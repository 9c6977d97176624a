#pragma once

#include "engine/base/Ref.h"

#include <initializer_list>
#include <map>
#include <string>

// Message keys ("AttentionScene_001", "ConnectionError_Retry") to the texts of the downloaded
// table "localize/strings_eng.plist". A key with "_android" appended wins over the plain key. The
// table is read on the first request that finds it present and kept for the run. Before the
// download the app package's table of that name (found after the search paths) gives the few texts
// of the screens shown until then; it is read until the downloaded table is found instead. Without
// either, and for keys the table does not hold, the text is empty. Main thread only.
class StringTranslator : public engine::Ref {
public:
    static constexpr const char* kTableFile = "localize/strings_eng.plist";

    // Made (empty) on first use.
    static StringTranslator* sharedInstance();
    // Clears the table and deletes the shared instance.
    static void Destroy();

    // The text of key + "_android", else of the key; empty when neither is in the table or the
    // table cannot be read (it is then tried again on the next request).
    std::string getString(const std::string& key);
    // A downloaded text whose "%d" marks take the numbers in order and whose "%%" reads as "%".
    // The text is data, never a format: any other mark ("%s", "%n", a "%d" beyond the numbers)
    // stays as it is.
    static std::string withNumbers(const std::string& message, std::initializer_list<int> numbers);
    // A debug walk of the table; prints nothing in this build.
    void outputLog() const;

private:
    StringTranslator() = default;
    void loadTable();
    // The string entries of the table at the full path, line breaks made; empty when unusable.
    static std::map<std::string, std::string> readTable(const std::string& path);

    std::map<std::string, std::string> _texts;
    // Where the texts were read, and whether that is the app package (so a download may follow).
    std::string _tablePath;
    bool _readFromPackage = false;
};
