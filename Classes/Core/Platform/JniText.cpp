#include "Core/Platform/JniText.h"

namespace quorel::plugin {

std::string JniText::of(JNIEnv* env, jstring text)
{
    if (!env || !text) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        return {};
    }
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace quorel::plugin
