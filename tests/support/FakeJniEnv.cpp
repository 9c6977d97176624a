/*
 * Builds a JNI function table by hand and points its string entries at static functions, which
 * find their object again through the table. The object owns the strings, while character buffers
 * go out as heap copies that the caller has to give back; a counter keeps the number still out.
 */
#include "support/FakeJniEnv.h"

#include <cstring>

namespace testsupport {

// A Java string of this environment: jstring points at one of these.
struct FakeJniEnv::FakeString : public _jstring {
    std::string utf8;
};

FakeJniEnv::FakeJniEnv()
{
    // The reserved slot carries the environment back to the static functions.
    _functions.reserved0 = this;
    _functions.NewStringUTF = &FakeJniEnv::newStringUtf;
    _functions.GetStringUTFLength = &FakeJniEnv::getStringUtfLength;
    _functions.GetStringUTFChars = &FakeJniEnv::getStringUtfChars;
    _functions.ReleaseStringUTFChars = &FakeJniEnv::releaseStringUtfChars;
    _env.functions = &_functions;
}

FakeJniEnv::~FakeJniEnv() = default;

jstring FakeJniEnv::newString(const std::string& utf8)
{
    auto string = std::make_unique<FakeString>();
    string->utf8 = utf8;
    _strings.push_back(std::move(string));
    // The pointer stays valid when the vector grows, because only the unique_ptrs move and not the
    // strings they own.
    return _strings.back().get();
}

std::string FakeJniEnv::text(jstring string) const
{
    FakeString* fake = fakeOf(string);
    return fake ? fake->utf8 : std::string();
}

FakeJniEnv* FakeJniEnv::self(JNIEnv* env)
{
    return static_cast<FakeJniEnv*>(env->functions->reserved0);
}

FakeJniEnv::FakeString* FakeJniEnv::fakeOf(jstring string)
{
    // The downcast holds only for strings made by newString; a jstring from another environment
    // would be read as the wrong type. Null stays null, and the callers check for it.
    return static_cast<FakeString*>(string);
}

jstring JNICALL FakeJniEnv::newStringUtf(JNIEnv* env, const char* utf)
{
    if (!utf) {
        return nullptr;
    }
    return self(env)->newString(utf);
}

jsize JNICALL FakeJniEnv::getStringUtfLength(JNIEnv*, jstring string)
{
    FakeString* fake = fakeOf(string);
    // The length is in UTF-8 bytes without the terminator, so "é" counts as 2.
    return fake ? static_cast<jsize>(fake->utf8.size()) : 0;
}

const char* JNICALL FakeJniEnv::getStringUtfChars(JNIEnv* env, jstring string, jboolean* isCopy)
{
    FakeJniEnv* fakeEnv = self(env);
    // Counted before the null check, so a call with a null string shows in the call count but
    // opens no buffer.
    ++fakeEnv->_charsCalls;
    FakeString* fake = fakeOf(string);
    if (!fake) {
        return nullptr;
    }
    // A copy the caller must give back, as the JVM hands out.
    char* chars = new char[fake->utf8.size() + 1];
    // The extra byte copies the terminator: "abc" takes four bytes.
    std::memcpy(chars, fake->utf8.c_str(), fake->utf8.size() + 1);
    if (isCopy) {
        *isCopy = JNI_TRUE;
    }
    ++fakeEnv->_openChars;
    return chars;
}

void JNICALL FakeJniEnv::releaseStringUtfChars(JNIEnv* env, jstring, const char* chars)
{
    if (!chars) {
        return;
    }
    delete[] chars;
    --self(env)->_openChars;
}

} // namespace testsupport
