#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <string>

// The base of the menu scene's header and footer bars: a layout-backed layer whose touch guard
// stops every touch that begins on the bar, so it never reaches the page below. The scene turns a
// bar's guard off while the bar is hidden.
class QOXBarLayer : public CCBCustomLayer {
public:
    // Removes the bar's own touch listeners; with `swallow` a one-by-one listener then takes every
    // touch that begins inside the bar's content rectangle.
    virtual void setSwallowTouches(bool swallow);
    bool isSwallowingTouches() const { return _swallowTouches; }

    // The layer's leaving, then the touch guard is removed.
    void onExit() override;

protected:
    // The bar of the class read from its layout file with the class's loader, after its
    // setupAtLoaded(). Null without the file, quietly: the menu scene shows the resource update
    // before the first download has brought the bars' layouts, and says itself that it goes without
    // the bar. Null for a file that does not read (the reader logs it) or a root of another class
    // (logged under the tag).
    template <typename Bar, typename Loader> static Bar* readBar(const char* path, const char* className)
    {
        if (!engine::FileUtils::getInstance()->isFileExist(path)) {
            return nullptr;
        }
        CCBCustomLayer* root = CCBCustomLayer::createFromCcbi(path, className, Loader::create());
        auto* bar = dynamic_cast<Bar*>(root);
        if (!bar) {
            if (root) {
                engine::Log::warning(className, std::string("the root of ") + path + " is of another class");
            }
            return nullptr;
        }
        bar->setupAtLoaded();
        return bar;
    }

private:
    bool _swallowTouches = false;
};
