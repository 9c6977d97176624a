#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

class HttpConnector;

// Debug page 9: the development server's "testj/qoxConnection" sent either waiting for its reply
// ("Both", which floats "Success!" or "Failed!") or only sent ("Uni", which floats "Send Only!" at
// once and hears nothing more).
class QOXTestConnection : public QOXPageLayer {
public:
    static constexpr int kPageId = 9;
    static constexpr const char* kApiPath = "testj/qoxConnection";
    static constexpr const char* kRequestTag = "test-connection";
    static constexpr const char* kBothPostData = "&direction=both";
    static constexpr const char* kUniPostData = "&direction=uni";
    static constexpr const char* kSuccessWord = "Success!";
    static constexpr const char* kFailureWord = "Failed!";
    static constexpr const char* kSentWord = "Send Only!";
    // The menu items' tags.
    static constexpr int kTagBoth = 0;
    static constexpr int kTagUni = 1;
    static constexpr int kTagBack = 2;

    ~QOXTestConnection() override;

    // The page base, then the menu.
    void onEnter() override;
    void initMenus();
    void actionOfMenuItem(engine::Ref* sender);

    void sendBoth();
    void sendUni();

    // The base handling, then "Success!".
    bool handleSuccess(HttpConnector* connector) override;
    // "Failed!", then the common reaction to the failure.
    bool handleError(HttpConnector* connector) override;
    void playResultEffect(const char* text);

    std::string getDumpClassName() const override { return "QOXTestConnection"; }
};
