/*
 * Keeps the call record and the set of absent methods for the headless classes. A subclass passes
 * its method names to the constructor and sends each call through call(), which checks the absent
 * set before recording. The text() overloads turn arguments into the strings that are stored.
 */
#include "engine/java/JavaCallRecorder.h"

#include "engine/base/TextValue.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

JavaCallRecorder::JavaCallRecorder(std::string className, std::vector<std::string> methods)
    : _className(std::move(className)), _methods(std::move(methods))
{
}

bool JavaCallRecorder::setMissing(std::string_view method, bool missing)
{
    if (std::find(_methods.begin(), _methods.end(), method) == _methods.end()) {
        // A string_view need not end in a null character, so its length is passed along with the
        // pointer.
        Log::writef(LogLevel::Error, "JavaCallRecorder", "setMissing: %s has no method \"%.*s\"", _className.c_str(),
                    static_cast<int>(method.size()), method.data());
        return false;
    }
    if (missing) {
        // Marking a method twice changes nothing, because the set holds each name once; a single
        // erase makes it present again.
        _missing.emplace(method);
    } else {
        _missing.erase(std::string(method));
    }
    return true;
}

bool JavaCallRecorder::isMissing(std::string_view method) const
{
    // The set's transparent comparison looks up the view directly, without building a string.
    return _missing.find(method) != _missing.end();
}

std::vector<std::string> JavaCallRecorder::callTexts() const
{
    std::vector<std::string> texts;
    for (const JavaCall& call : _calls) {
        texts.push_back(call.text());
    }
    return texts;
}

// The name is not checked against the method list, so an unlisted one is recorded like any other.
bool JavaCallRecorder::call(std::string_view method, std::vector<std::string> args)
{
    if (isMissing(method)) {
        return false;
    }
    // Appended at the end, so calls() and callTexts() keep the order in which calls were made.
    _calls.push_back(JavaCall{std::string(method), std::move(args)});
    return true;
}

std::string JavaCallRecorder::text(const std::optional<std::string>& value)
{
    // A string whose content is "(null)" would look the same in the record.
    return value ? *value : "(null)";
}

std::string JavaCallRecorder::text(bool value)
{
    return TextValue::flag(value);
}

std::string JavaCallRecorder::text(int value)
{
    return std::to_string(value);
}

std::string JavaCallRecorder::text(float value)
{
    return TextValue::number(value);
}

} // namespace engine
