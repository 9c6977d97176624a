#pragma once

#include "engine/java/JavaCall.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shared part of the headless Java classes: the calls made so far, and which methods behave as
// absent. A missing method is what the C++ side meets when the method lookup fails: the call is not
// made (so not recorded) and the caller falls back on its own default.
class JavaCallRecorder {
public:
    JavaCallRecorder(std::string className, std::vector<std::string> methods);

    // The Java class's name, as "org/kw/support/PlatformSupport".
    const std::string& className() const { return _className; }

    // Makes a method of this class absent, or present again. False (and a log line) for a name the
    // class does not have, so a misspelt name cannot quietly test nothing.
    bool setMissing(std::string_view method, bool missing = true);
    bool isMissing(std::string_view method) const;

    const std::vector<JavaCall>& calls() const { return _calls; }
    std::vector<std::string> callTexts() const;
    void clearCalls() { _calls.clear(); }

    static std::string text(const std::string& value) { return value; }
    static std::string text(const std::optional<std::string>& value);
    static std::string text(bool value);
    static std::string text(int value);
    static std::string text(float value);
    // A literal would otherwise turn into a bool.
    static std::string text(const char* value) = delete;

protected:
    // Records a call of method unless it is missing; returns whether the call was made.
    bool call(std::string_view method, std::vector<std::string> args = {});

private:
    std::string _className;
    std::vector<std::string> _methods;
    std::set<std::string, std::less<>> _missing;
    std::vector<JavaCall> _calls;
};

} // namespace engine
