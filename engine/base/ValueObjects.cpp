/*
 * Creates autoreleased scalar objects and reads text as numbers or flags. Each create() goes
 * through makeAutoreleased(), and createWithFormat() builds its text first and then joins the same
 * path. The numeric conversions lean on the C library, so a text is read up to the first character
 * that does not fit.
 */
#include "engine/base/ValueObjects.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// The object's first reference passes to the pool, so a caller that keeps the object past the
// pool's drain must retain it.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}
} // namespace

bool isTrueText(std::string_view text)
{
    return text == "true" || text == "1" || text == "yes";
}

String* String::create(std::string_view text)
{
    return makeAutoreleased<String>(text);
}

String* String::createWithFormat(const char* format, ...)
{
    // Formatted once into a buffer that holds nearly every text (numbers, short names); only a
    // longer one is formatted a second time, into a string of its length.
    char buffer[128];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up the list it is given; the copy keeps args fresh for a second
    // pass.
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(buffer, sizeof(buffer), format, copy);
    va_end(copy);
    // Stays empty when formatting fails or gives no characters.
    std::string text;
    // needed leaves out the terminator: 127 characters fit the buffer, 128 need the second pass.
    if (needed > 0 && static_cast<std::size_t>(needed) >= sizeof(buffer)) {
        text.resize(static_cast<std::size_t>(needed));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    } else if (needed > 0) {
        text.assign(buffer, static_cast<std::size_t>(needed));
    }
    va_end(args);
    return create(text);
}

int String::intValue() const { return std::atoi(_text.c_str()); }
long String::longValue() const { return std::atol(_text.c_str()); }
long long String::longLongValue() const { return std::atoll(_text.c_str()); }
float String::floatValue() const { return static_cast<float>(std::strtod(_text.c_str(), nullptr)); }
double String::doubleValue() const { return std::strtod(_text.c_str(), nullptr); }
bool String::boolValue() const { return isTrueText(_text); }

Integer* Integer::create(int value) { return makeAutoreleased<Integer>(value); }
Float* Float::create(float value) { return makeAutoreleased<Float>(value); }
Double* Double::create(double value) { return makeAutoreleased<Double>(value); }
Bool* Bool::create(bool value) { return makeAutoreleased<Bool>(value); }

} // namespace engine
