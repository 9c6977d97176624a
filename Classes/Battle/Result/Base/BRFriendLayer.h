#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"

#include "Maintenance/KeyEventHandleLayerObserver.h"

// The last page of a result: the friend offer. It ends the result itself. Until its contents
// and buttons are built it plays "start" into "end" like every page and, once "end" has ended,
// ends the result by following RESULT_URL.
class BRFriendLayer : public BattleResultPageLayer {
public:
    static constexpr const char* kLoaderName = "BRFriendLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRFriendLayer.ccbi";

    ENGINE_CREATE_FUNC(BRFriendLayer)

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRFriendLayer* createFromCcbi();

    // The back key the result layer passes on while this page shows; nothing until the page has
    // its buttons.
    virtual void keyClick(int key);

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;
};
