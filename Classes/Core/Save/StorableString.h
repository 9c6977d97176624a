#pragma once

#include <string>

// A text kept in a file of its own (not scrambled). Made on the stack with the file's full path;
// the text starts empty.
class StorableString {
public:
    explicit StorableString(std::string fullPath) : _path(std::move(fullPath)) {}

    const std::string& get() const { return _text; }
    void set(std::string text) { _text = std::move(text); }

    // Replaces the file with the text; false when it could not be written (the old file stays).
    bool save() const;
    // When the file exists, replaces the text with its whole content; false otherwise.
    bool load();
    // True when the file is gone afterwards (a missing file counts).
    bool remove() const;
    bool isFileExist() const;

private:
    std::string _text;
    std::string _path;
};
