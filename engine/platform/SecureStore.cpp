/*
 * Keeps the opened values in a map and turns them into sealed blobs, or back, only where the file
 * is read or written. The constructor reads the store file, loads the key and opens each blob into
 * _values; getters and setters then work on that map alone, with numbers and flags going through
 * text. flush() finds or makes the key, copies the map, seals the copy and writes it whole. _mutex
 * guards _values; _flushMutex guards the key once the object is built, and is taken before _mutex.
 */
#include "engine/platform/SecureStore.h"

#include "engine/base/Base64.h"
#include "engine/base/Data.h"
#include "engine/base/TextValue.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueFile.h"
#include "engine/platform/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

constexpr const char* kTag = "SecureStore";
constexpr const char* kRoot = "secureStore";
// Twelve bytes is OpenSSL's default nonce length for GCM, so seal() and open() set no length on
// the context.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

std::mutex& instanceMutex()
{
    static std::mutex m;
    return m;
}

std::unique_ptr<SecureStore>& instanceSlot()
{
    static std::unique_ptr<SecureStore> slot;
    return slot;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// The bytes are overwritten first because clear() only drops the length and leaves them in the
// buffer. OPENSSL_cleanse does it since a compiler may remove a plain memset of memory that is not
// read again.
void wipe(std::string& text)
{
    OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

} // namespace

SecureStore* SecureStore::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new SecureStore());
    }
    return slot.get();
}

void SecureStore::destroyInstance()
{
    // Pointers handed out earlier dangle after this, so no thread may still be using one.
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

SecureStore::SecureStore()
{
    std::string writable = FileUtils::getInstance()->getWritablePath();
    if (writable.empty()) {
        Log::warning(kTag, "no writable path set; values are kept in memory only");
        return;
    }
    _folder = writable + kFolderName;
    KeyValueFile::Entries sealed;
    // With nothing to open, the key is not needed yet: _hasKey stays false and the first flush()
    // looks for the key file itself.
    if (KeyValueFile::read(_folder + kStoreFileName, kRoot, sealed) != KeyValueFile::Status::Loaded || sealed.empty()) {
        return;
    }
    // Passing false makes no key here, as a new one could not open blobs that were sealed earlier.
    if (!loadKey(false)) {
        Log::writef(LogLevel::Error, kTag, "no usable key file; %zu stored values read as absent", sealed.size());
        return;
    }
    for (auto& [key, blob] : sealed) {
        std::optional<std::string> value = open(key, blob);
        if (!value) {
            Log::writef(LogLevel::Error, kTag, "the value under '%s' failed authentication; it reads as absent",
                        key.c_str());
            continue;
        }
        _values.emplace(key, std::move(*value));
    }
}

SecureStore::~SecureStore()
{
    OPENSSL_cleanse(_key.data(), _key.size());
    for (auto& entry : _values) {
        wipe(entry.second);
    }
}

// Takes no lock: it runs in the constructor, before the object is shared, or in flush() under
// _flushMutex. A key file of the right size is used even when createIfMissing is true, so the
// first flush goes on with the key already on disk.
bool SecureStore::loadKey(bool createIfMissing)
{
    FileUtils* files = FileUtils::getInstance();
    std::string path = _folder + kKeyFileName;
    if (files->isFileExist(path)) {
        Data data = files->getDataFromFile(path);
        if (data.getSize() == _key.size()) {
            std::copy(data.bytes().begin(), data.bytes().end(), _key.begin());
            _hasKey = true;
            return true;
        }
        Log::writef(LogLevel::Error, kTag, "key file %s has the wrong size", path.c_str());
        if (!createIfMissing) {
            return false;
        }
        // Values sealed with it are lost either way; keep the file for whoever looks into it.
        files->renameFile(path, path + ".corrupt");
    }
    if (!createIfMissing) {
        return false;
    }
    // The folder is closed to other users before the key file is created in it.
    if (!files->createDirectory(_folder) || ::chmod(_folder.c_str(), 0700) != 0) {
        Log::writef(LogLevel::Error, kTag, "cannot prepare the private folder %s", _folder.c_str());
        return false;
    }
    std::vector<unsigned char> key(_key.size());
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        Log::error(kTag, "the random generator failed; no key made");
        return false;
    }
    // Data copies the bytes, so the temporary copy is wiped below and the written one lives only
    // in the file and in _key.
    bool written = files->writeDataToFile(Data(key), path);
    if (written) {
        // The key is adopted only once it is on disk; otherwise a flush could seal values with a
        // key that a restart cannot find. After a failed write _hasKey stays false, so the next
        // flush() tries again.
        std::copy(key.begin(), key.end(), _key.begin());
        _hasKey = true;
    }
    OPENSSL_cleanse(key.data(), key.size());
    if (!written) {
        Log::writef(LogLevel::Error, kTag, "cannot write the key file %s", path.c_str());
    }
    return written;
}

std::optional<std::string> SecureStore::seal(const std::string& key, const std::string& value) const
{
    // OpenSSL takes lengths as int, so the whole blob, the value plus 28 bytes, has to fit in one.
    if (value.size() > INT_MAX - kNonceSize - kTagSize || key.size() > INT_MAX) {
        return std::nullopt;
    }
    // GCM adds no padding, so a 5-byte value gives 12 + 5 + 16 = 33 bytes, which Base64 turns into
    // 44 characters.
    std::vector<unsigned char> out(kNonceSize + value.size() + kTagSize);
    unsigned char* nonce = out.data();
    unsigned char* cipher = nonce + kNonceSize;
    unsigned char* tag = cipher + value.size();
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The steps depend on this order, and && stops at the first that fails. A new nonce is drawn
    // on each call because GCM's protection breaks when one repeats under the same key. The update
    // with a null output feeds in the key name as associated data, which must come before the
    // value; the tag can be read only after the final step.
    bool ok = context && RAND_bytes(nonce, kNonceSize) == 1 &&
              EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, _key.data(), nonce) == 1 &&
              EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_EncryptUpdate(context.get(), cipher, &length, reinterpret_cast<const unsigned char*>(value.data()),
                                static_cast<int>(value.size())) == 1 &&
              EVP_EncryptFinal_ex(context.get(), cipher + length, &length) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!ok) {
        return std::nullopt;
    }
    return Base64::encode(out.data(), out.size());
}

std::optional<std::string> SecureStore::open(const std::string& key, const std::string& sealed) const
{
    auto bytes = Base64::decode(sealed);
    // The smallest blob is 28 bytes, an empty value; a shorter one would make cipherSize negative
    // below.
    if (!bytes || bytes->size() < kNonceSize + kTagSize || bytes->size() > INT_MAX || key.size() > INT_MAX) {
        return std::nullopt;
    }
    const unsigned char* nonce = bytes->data();
    const unsigned char* cipher = nonce + kNonceSize;
    int cipherSize = static_cast<int>(bytes->size()) - kNonceSize - kTagSize;
    unsigned char* tag = bytes->data() + kNonceSize + cipherSize;
    std::string plain(static_cast<std::size_t>(cipherSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // The tag is checked by the final step; nothing decrypted is handed out before it passes.
    bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, _key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(key.data()),
                                static_cast<int>(key.size())) == 1 &&
              EVP_DecryptUpdate(context.get(), out, &length, cipher, cipherSize) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
              EVP_DecryptFinal_ex(context.get(), out + length, &length) == 1;
    if (!ok) {
        // The update has already written unauthenticated text into plain when the final step
        // refuses the tag, so it is wiped and not just dropped.
        wipe(plain);
        return std::nullopt;
    }
    return plain;
}

bool SecureStore::lookup(const std::string& key, std::string& value) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) {
        return false;
    }
    value = it->second;
    return true;
}

void SecureStore::store(const std::string& key, std::string value)
{
    if (!KeyValueFile::isValidKey(key)) {
        Log::warning(kTag, "refused a key that is empty or holds a carriage return or zero byte");
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) {
        // Assigning over the old string could release its buffer with the text still in it, so it
        // is wiped first.
        wipe(it->second);
        it->second = std::move(value);
        return;
    }
    _values.emplace(key, std::move(value));
}

std::string SecureStore::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    std::string value;
    return lookup(key, value) ? value : defaultValue;
}

int SecureStore::getIntegerForKey(const std::string& key, int defaultValue) const
{
    std::string text;
    int value = 0;
    return lookup(key, text) && TextValue::parseNumber(text, value) ? value : defaultValue;
}

bool SecureStore::getBoolForKey(const std::string& key, bool defaultValue) const
{
    std::string text;
    bool value = false;
    return lookup(key, text) && TextValue::parseFlag(text, value) ? value : defaultValue;
}

void SecureStore::setStringForKey(const std::string& key, const std::string& value)
{
    store(key, value);
}

void SecureStore::setIntegerForKey(const std::string& key, int value)
{
    store(key, TextValue::number(value));
}

void SecureStore::setBoolForKey(const std::string& key, bool value)
{
    store(key, TextValue::flag(value));
}

bool SecureStore::hasKey(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) != 0;
}

void SecureStore::deleteValueForKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) {
        return;
    }
    wipe(it->second);
    _values.erase(it);
}

bool SecureStore::flush()
{
    if (_folder.empty()) {
        Log::warning(kTag, "flush: no writable path was set; nothing written");
        return false;
    }
    // Held to the end, so flushes write in the order they took their copies and loadKey() and
    // seal() have the key to themselves.
    std::lock_guard<std::mutex> flushing(_flushMutex);
    if (!_hasKey && !loadKey(true)) {
        return false;
    }
    std::map<std::string, std::string> plain;
    {
        // Held for the copy alone, so sealing and writing the file block no getter or setter.
        std::lock_guard<std::mutex> lock(_mutex);
        plain = _values;
    }
    KeyValueFile::Entries sealed;
    bool ok = true;
    for (auto& [key, value] : plain) {
        // After a failure nothing more is sealed, but the loop goes on so that every plain copy is
        // still wiped.
        std::optional<std::string> blob = ok ? seal(key, value) : std::nullopt;
        ok = ok && blob.has_value();
        if (blob) {
            sealed.emplace(key, std::move(*blob));
        }
        wipe(value);
    }
    // All or nothing: writing only the blobs sealed so far would drop the other values from the
    // file.
    if (!ok) {
        Log::error(kTag, "flush: encryption failed; nothing written");
        return false;
    }
    if (!KeyValueFile::write(sealed, _folder + kStoreFileName, kRoot)) {
        Log::error(kTag, "flush: the store file could not be written");
        return false;
    }
    return true;
}

} // namespace engine
