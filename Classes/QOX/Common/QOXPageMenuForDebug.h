#pragma once

#if DH_DEBUG_TOOLS

#include "QOX/Common/QOXPageMenu.h"

#include <string>

// The debug build's panel that slides in over the page menu: a page-reload item, which rebuilds
// the page shown even though its id stays the same, and a box with the app, resource and master
// versions.
class QOXPageMenuForDebug : public QOXPageMenu {
public:
    static constexpr const char* kLoaderName = "QOXPageMenuForDebug";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXPageMenuForDebug.ccbi";
    static constexpr const char* kFont = "Helvetica-Bold";
    static constexpr int kTagReload = 200;

    ENGINE_CREATE_FUNC(QOXPageMenuForDebug)

    // The panel read from its layout file; null (with a log line) without the file.
    static QOXPageMenuForDebug* createFromCcbi();

    // The page menu's entering, then the reload item and the app info.
    void onEnter() override;

    // Close (100) slides the panel back; page reload (200) rebuilds the page.
    void actionOfMenuItem(engine::Ref* sender) override;
    // Slides back out of the page menu it sits in and goes.
    void close() override;

    // The "PAGE RELOAD" item in the middle of the bound menu; nothing without the menu.
    void addMenuItems();
    // The black box at the panel's foot with the version lines.
    void addAppInfo();
    // The lines of the app info box, each ending in a line break.
    static std::string appInfoText();
    // Takes the panel off its parent.
    void hide();
    // In the menu scene: the shown page is built anew, by way of page 0 (the scene builds only a
    // page of another id), and the modal layer closes.
    void reloadPage();

    std::string getDumpClassName() const override { return "QOXPageMenuForDebug"; }
};

#endif
