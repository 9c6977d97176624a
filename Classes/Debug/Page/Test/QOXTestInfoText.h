#pragma once

#include "QOX/Common/QOXInfoTextNode.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"
#include "engine/ui/Control.h"

#include <string>

class HttpConnector;
class KWJSON;

// Debug page 12: a text from the development server's "devj/infoText" shown in the menu pages'
// framed info text, fetched again on "Update".
class QOXTestInfoText : public QOXPageLayer {
public:
    static constexpr int kPageId = 12;
    static constexpr const char* kApiPath = "devj/infoText";
    static constexpr const char* kRequestTag = "dev-info-text";
    static constexpr const char* kBackgroundImage = "images/common/bg.jpg";

    ~QOXTestInfoText() override;

    // The page base, the background and the (empty) info text node.
    bool init() override;
    // The node and the two buttons placed, then the first request.
    void onEnter() override;

    void request();
    void touchUpUpdateButton(engine::Ref* sender, engine::Control::EventType event);
    void touchUpBackButton(engine::Ref* sender, engine::Control::EventType event);

    // The base handling, then the reply's "xml" into the node when it answers this page's request.
    bool handleSuccess(HttpConnector* connector) override;
    void setup(KWJSON* json);
    // An empty text keeps what the node shows.
    void update(std::string& text);

    QOXInfoTextNode* getInfoTextNode() const { return _infoTextNode.get(); }

    std::string getDumpClassName() const override { return "QOXTestInfoText"; }

private:
    engine::RefPtr<QOXInfoTextNode> _infoTextNode;
};
