#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"

#include "engine/base/Ref.h"

// The menu scene's footer bar of navigation buttons. The buttons, their actions and the page menu
// come with the bar itself; for now it keeps the data it was given.
class QOXFooter : public CCBCustomLayer {
public:
    ENGINE_CREATE_FUNC(QOXFooter)

    // The bar; null when it cannot be made.
    static QOXFooter* createFromCcbi();

    // Keeps the data to show and swallows touches; nothing for null.
    virtual void setup(QOXFooterInfo* info);
    // Whether touches that begin on the bar stop there.
    virtual void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowingTouches() const { return _swallowTouches; }

    QOXFooterInfo* getDataSource() const { return _dataSource.get(); }

    std::string getDumpClassName() const override { return "QOXFooter"; }

private:
    engine::RefPtr<QOXFooterInfo> _dataSource;
    bool _swallowTouches = false;
};
