#pragma once

#include "Web/NativeSchemeAction.h"

// "native://story": The story (scene 13) from the decoded controller.
class NativeSchemeActionStory : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionStory, "story")

    void execute() override;
};
