#pragma once

#include "engine/base/Ref.h"

#include <initializer_list>
#include <map>
#include <string>

// Message keys ("AttentionScene_001", "ConnectionError_Retry") to the texts of the downloaded
// table "localize/strings_eng.plist". A key with "_android" appended wins over the plain key. The
// table is read on the first request that finds it present and kept for the run; before the file is
// downloaded, and for keys it does not hold, the text is empty. Main thread only.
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

    std::map<std::string, std::string> _texts;
};
