#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The file behind UserDefault and SecureStore: an XML document whose root element holds one
// element per key, in key order:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <userDefault>
//       <entry key="bgmVolume" value="0.5"/>
//       <entry key="note" value64="YQ1i"/>
//   </userDefault>
//
// A value is kept in the "value" attribute, which gives every byte back except carriage returns
// (XML turns them into line feeds) and zero bytes; a value holding either is kept in "value64"
// as Base64 instead, so every value comes back exactly. Keys must be non-empty and hold neither.
// Files are written atomically through FileUtils.
class KeyValueFile {
public:
    enum class Status { Loaded, Missing, Corrupt };
    using Entries = std::map<std::string, std::string>;

    // Reads the file into `out` (cleared first). A file that is not such a document with the
    // given root (or repeats a key) is Corrupt: one log line naming the file, and the file is
    // moved aside to path + ".corrupt" so the next write does not destroy what is left of it.
    static Status read(const std::string& path, const char* rootName, Entries& out);
    static bool write(const Entries& entries, const std::string& path, const char* rootName);

    static bool isValidKey(std::string_view key);
};

} // namespace engine
