#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The key-value store for credentials (login blob, user id, user keys): the UserDefault interface
// for texts, integers and booleans, with every value encrypted at rest.
//
// Each value is sealed with AES-256-GCM under a random 96-bit nonce, with its key name as
// associated data, and stored as Base64 of nonce + ciphertext + tag in
// "<writable>/private/secure.xml" (KeyValueFile's format, root <secureStore>). The 256-bit key lives in
// "<writable>/private/secure.key" (the folder 0700, the file 0600), the stand-in of the platform
// keystore; it is made on the first flush. A value that fails authentication when the store is
// read (altered, copied under another key, or sealed with another key file) reads as absent, with
// a log line naming its key. Values never reach a log.
// Like UserDefault, changes stay in memory until flush(); every method is safe from any thread.
class SecureStore {
public:
    static constexpr const char* kFolderName = "private/";
    static constexpr const char* kKeyFileName = "secure.key";
    static constexpr const char* kStoreFileName = "secure.xml";

    static SecureStore* getInstance();
    // Drops the instance without flushing; the next getInstance() reads the files again.
    static void destroyInstance();

    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);

    bool hasKey(const std::string& key) const;
    void deleteValueForKey(const std::string& key);

    // False (with a log line) when the key or the store could not be written, or when there was
    // no writable path when the instance was made; the values stay in memory either way.
    bool flush();

private:
    SecureStore();

    bool lookup(const std::string& key, std::string& value) const;
    void store(const std::string& key, std::string value);
    bool loadKey(bool createIfMissing);
    std::optional<std::string> seal(const std::string& key, const std::string& value) const;
    std::optional<std::string> open(const std::string& key, const std::string& sealed) const;

    mutable std::mutex _mutex;
    std::mutex _flushMutex;
    std::map<std::string, std::string> _values;
    std::string _folder;
    std::array<unsigned char, 32> _key{};
    bool _hasKey = false;
};

} // namespace engine
