#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A JNI environment without a JVM, for calling the native entry points the way the Java side
// would. Its function table has only the string functions (NewStringUTF, GetStringUTFLength,
// GetStringUTFChars, ReleaseStringUTFChars); every other entry is null, so an entry point that
// uses anything else crashes the test at once instead of passing by chance. Strings live as long
// as the environment. One environment per test; not thread-safe.
class FakeJniEnv {
public:
    FakeJniEnv();
    ~FakeJniEnv();
    FakeJniEnv(const FakeJniEnv&) = delete;
    FakeJniEnv& operator=(const FakeJniEnv&) = delete;

    JNIEnv* env() { return &_env; }

    // A Java string holding the UTF-8 text, as the Java side would pass it.
    jstring newString(const std::string& utf8);
    // The text of a string made here (through newString or NewStringUTF); empty for null.
    std::string text(jstring string) const;

    // GetStringUTFChars results not released yet: an entry point that leaks one shows here.
    int openUtfChars() const { return _openChars; }
    // How often GetStringUTFChars was called.
    int utfCharsCalls() const { return _charsCalls; }

private:
    struct FakeString;

    static FakeJniEnv* self(JNIEnv* env);
    static FakeString* fakeOf(jstring string);

    static jstring JNICALL newStringUtf(JNIEnv* env, const char* utf);
    static jsize JNICALL getStringUtfLength(JNIEnv* env, jstring string);
    static const char* JNICALL getStringUtfChars(JNIEnv* env, jstring string, jboolean* isCopy);
    static void JNICALL releaseStringUtfChars(JNIEnv* env, jstring string, const char* chars);

    JNINativeInterface_ _functions{};
    JNIEnv _env{};
    std::vector<std::unique_ptr<FakeString>> _strings;
    int _openChars = 0;
    int _charsCalls = 0;
};

} // namespace testsupport
