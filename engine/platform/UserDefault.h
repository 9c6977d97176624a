#pragma once

#include <map>
#include <mutex>
#include <string>

namespace engine {

// The app's key-value store of settings and flags. Every value is kept as text, so a value can be
// read back as any type it parses as: an integer stored as 5 reads as the float 5, as the text "5".
// A getter returns the call site's default when the key is absent or its text does not parse as
// the asked type (booleans are "true" and "false").
//
// Changes stay in memory until flush(), which writes the file "UserDefault.xml" in the writable
// path atomically (the format is KeyValueFile's, root <userDefault>). The file is read when the
// instance is made; a damaged file gives an empty store and one log line. Keys must be non-empty
// and hold no carriage return or zero byte; a bad key is refused with a log line.
// Every method is safe from any thread.
class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.xml";

    static UserDefault* getInstance();
    // Drops the instance without flushing, so the next getInstance() reads the file again (tests
    // of persistence; the host flushes before it calls this at exit).
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // False (with a log line) when the file could not be written, or when there was no writable
    // path when the instance was made; the values stay in memory either way.
    bool flush();

    // The file this instance reads and flushes to ("" without a writable path).
    const std::string& filePath() const { return _filePath; }

private:
    UserDefault();

    bool lookup(const std::string& key, std::string& text) const;
    void store(const std::string& key, std::string text);

    mutable std::mutex _mutex;
    std::mutex _flushMutex;
    std::map<std::string, std::string> _values;
    std::string _filePath;
};

} // namespace engine
