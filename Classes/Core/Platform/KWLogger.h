#pragma once

#include <set>
#include <string>

namespace quorel::plugin {

// A keyed logger kept for the library's debugging hooks: it can be switched off as a whole or per
// key, but its output writes nothing in this build and nothing calls it.
class KWLogger {
public:
    static KWLogger* sharedInstance();

    KWLogger(const KWLogger&) = delete;
    KWLogger& operator=(const KWLogger&) = delete;

    void setEnable(bool enabled);
    void setDisableKey(const std::string& key);
    void setEnableKey(const std::string& key);
    // True while the logger is on and the key is not switched off.
    bool isEnableKey(const std::string& key) const;
    // Writes nothing.
    void output(const char* key, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    KWLogger() = default;

    bool _enabled = true;
    std::set<std::string> _disabledKeys;
};

} // namespace quorel::plugin
