#pragma once

#include "QOX/HeaderFooter/QOXFooterInfo.h"

#include "engine/base/Ref.h"

class QOXFooter;

// What a footer button does when pressed. The default opens the page menu for the menu button
// and the button's server page for the others; a page that must confirm before leaving installs
// its own after each footer set-up.
class QOXFooterAction : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXFooterAction)

    ~QOXFooterAction() override;

    static constexpr int kHomeButtonId = 1;
    static constexpr int kHomePageId = 1;

    virtual bool init() { return true; }
    // The menu button (6): the click and the page menu. The home button (1) on the home page of a
    // menu scene showing a menu top: the click, and the menu top goes. Any other button with a
    // path: its server page in the web scene, without a sound.
    virtual void actionOfButton(QOXFooter* footer, QOXFooterInfo::ButtonConf conf);
};
