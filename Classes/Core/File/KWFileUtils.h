#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

// The app's file paths and plain file input and output. Everything the app writes lives under the
// engine's writable path: the user area is that path itself, the app area its folder "AppData/"
// and debug tools use "AppDataDebug/". Folders are created private to the app (mode 0700).
// Helpers that join a relative path refuse one with a ".." element (log line, empty path or
// false), so nothing they build can leave its area. All static; nothing is locked.
//
// The "encryption" below is a keyless byte complement: it keeps a file from being read at a
// glance and nothing more. Credentials never go through it; they live in engine::SecureStore.
class KWFileUtils : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(KWFileUtils)

    virtual bool init();

    // The writable path + "AppData/", created when missing; "" when there is no writable path
    // or the folder cannot be made.
    static std::string writablePathForApp();
    // The same + the relative path; "" when the relative path holds "..".
    static std::string writablePathForApp(const char* relative);
    static std::string writablePathForAppDebug();
    static std::string writablePathForAppDebug(const char* relative);
    // The writable path, optionally + the relative path; nothing is created.
    static std::string writablePathForUser();
    static std::string writablePathForUser(const char* relative);
    // The part after the last "/" (or, without one, after the last "\"); the whole path otherwise.
    static std::string getFileNameFromPath(const std::string& path);

    // True when the folder was created or already exists.
    static bool createDirectory(const char* path);
    static bool deleteFile(const char* path);
    // Deletes the folder at the app area + the relative path (the app area itself for none) with
    // everything in it.
    static bool deleteDirectory(const char* relative);

    // The whole file (found through the search paths) followed by one zero byte, so text can be
    // used as a C string; `size` receives the byte count without it. A missing file gives size 0
    // and a buffer holding only the zero byte. The mode is accepted for its callers' sake: files
    // are always read as bytes.
    static std::unique_ptr<unsigned char[]> readData(const char* path, const char* mode, int* size);
    // readData, then the byte complement over the bytes read (the zero byte stays zero).
    static std::unique_ptr<unsigned char[]> readDataWithUnencryption(const char* path, const char* mode, int* size);
    // Replaces the file with the bytes (a temporary file renamed into place); false when it could
    // not be written, the old file then being left as it was.
    static bool writeData(const char* path, const char* data, unsigned long length);
    // Complements the caller's buffer in place (it stays so), then writeData.
    static bool writeDataWithEncryption(const char* path, unsigned char* data, unsigned long length);
    // False when the source is missing or empty or the target cannot be written.
    static bool copyFiles(const char* from, const char* to);
    static bool writeFile(const std::string& text, const char* path);
    // False, with the output unchanged, when the file cannot be read.
    static bool readFile(std::string& out, const char* path);
    // True when the file exists, is not empty and its first ten bytes (up to a zero byte) hold
    // "xml", as the header of an XML property list does.
    static bool isValidFileAsDictionary(const char* path);
    // True when the three probe files of the downloaded resources are found on the search paths.
    static bool isDownloadFilesExist();

    // Complements every byte in place. Obfuscation, not encryption: see the class comment.
    static bool bitXor(unsigned char* data, unsigned long length);
    static bool encryption(unsigned char* data, unsigned long length);
    static bool unencryption(unsigned char* data, unsigned long length);
};
