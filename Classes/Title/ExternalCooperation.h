#pragma once

#include "Connection/QOXHttpConnection.h"

#include "engine/base/Ref.h"

// Hooks through which the game records what outside services want to know: the record that the
// tutorial is over, and a place where the home page's request could carry status for them.
class ExternalCooperation : public engine::Ref {
public:
    // Stores true under "tutoClearFlg" when it is not already true (not flushed: the next flush
    // of the store takes it along).
    static void TutorialCompleted();
    // No outside service asks for status here, so the request goes out as it came.
    static void addStatusInfoToRequestParam(QOXHttpConnection::RequestParam& param);
};
