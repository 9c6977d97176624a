#pragma once

#include "engine/base/Ref.h"

// Hooks through which the game records what outside services want to know. For now only the
// record that the tutorial is over.
class ExternalCooperation : public engine::Ref {
public:
    // Stores true under "tutoClearFlg" when it is not already true (not flushed: the next flush
    // of the store takes it along).
    static void TutorialCompleted();
};
