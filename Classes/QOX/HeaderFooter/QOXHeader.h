#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "engine/base/Ref.h"

// The menu scene's header bar: the player's state from the page replies. The bar's layout, groups
// and countdown come with the bar itself; for now it keeps the data it was given.
class QOXHeader : public CCBCustomLayer {
public:
    ENGINE_CREATE_FUNC(QOXHeader)

    // The bar; null when it cannot be made.
    static QOXHeader* createFromCcbi();

    // Keeps the data to show; nothing for null.
    virtual void setup(QOXHeaderInfo* info);
    // Whether touches that begin on the bar stop there.
    virtual void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowingTouches() const { return _swallowTouches; }

    QOXHeaderInfo* getDataSource() const { return _dataSource.get(); }

    std::string getDumpClassName() const override { return "QOXHeader"; }

private:
    engine::RefPtr<QOXHeaderInfo> _dataSource;
    bool _swallowTouches = false;
};
