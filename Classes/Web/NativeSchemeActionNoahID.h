#pragma once

#include "Web/NativeSchemeAction.h"

// "native://noahid": Follows controller "/" action segment "/" with the URL transition.
class NativeSchemeActionNoahID : public NativeSchemeAction {
public:
    NATIVE_SCHEME_ACTION(NativeSchemeActionNoahID, "noahid")

    void execute() override;
};
