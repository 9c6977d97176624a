#pragma once

#include <string_view>

// Where a record writes the values of its save file: texts under keys, and dictionaries and arrays
// of them, in the order of the file. Every saved value is a text (see SavedValueTexts), so a sink
// takes texts only, made by the record without an engine object. The file's root is a dictionary;
// in an array the keys are not used. One record's values can so go into an engine dictionary (the
// record's SaveData, SaveDictionarySink) or into a plain value tree that another thread turns into
// the same file (SaveValueTree), from the one place in the code that says what the record saves.
//
// A key written twice in one dictionary keeps its first place and takes the later value, as in an
// engine dictionary.
class SaveValueSink {
public:
    virtual ~SaveValueSink() = default;

    virtual void text(std::string_view key, std::string_view text) = 0;
    // Opens a dictionary or an array under the key (or as the next element of an array); what is
    // written until its close() goes into it.
    virtual void openDictionary(std::string_view key) = 0;
    virtual void openArray(std::string_view key) = 0;
    // Closes the container opened last; at the root it does nothing.
    virtual void close() = 0;

    // The texts of engine::String objects as DataConverter::toStringObject makes them.
    // "%d"
    void integer(std::string_view key, long long value);
    // "%f"
    void decimal(std::string_view key, double value);
    // "true" / "false"
    void flag(std::string_view key, bool value);

protected:
    SaveValueSink() = default;
    SaveValueSink(const SaveValueSink&) = default;
    SaveValueSink& operator=(const SaveValueSink&) = default;
};
