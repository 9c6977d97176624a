#pragma once

#include "engine/scene/Node.h"

namespace engine {
class NodeLoader;
} // namespace engine

// Builds a screen from its layout file: the file's root, read with the screen's loader registered
// under its name, must be the screen's own class.
class LayoutFileReader {
public:
    // The root (autoreleased) as a T; null, with the warning `refusal` + the file under the tag,
    // when the file does not build or its root is of another class.
    template <typename T>
    static T* readAs(const char* file, const char* loaderName, engine::NodeLoader* loader, const char* tag,
                     const char* refusal)
    {
        auto* root = dynamic_cast<T*>(readRoot(file, loaderName, loader));
        if (root == nullptr) {
            logUnreadable(file, tag, refusal);
        }
        return root;
    }

private:
    static engine::Node* readRoot(const char* file, const char* loaderName, engine::NodeLoader* loader);
    static void logUnreadable(const char* file, const char* tag, const char* refusal);
};
