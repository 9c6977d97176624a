#pragma once

#include <jni.h>

#include <string>

namespace quorel::plugin {

// The texts of the Java strings that the JNI entry points receive.
class JniText {
public:
    // The UTF-8 text of a Java string, released again at once; empty for a null string or
    // environment, as the entry points count a null string as the empty text.
    static std::string of(JNIEnv* env, jstring text);
};

} // namespace quorel::plugin
