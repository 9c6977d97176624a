#pragma once

#include "Core/Widget/CustomTableViewCell.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <string>

// A table row that shows a row of icons. The row classes that derive from it make and fill the
// icon array when they build their icons; a bare cell has none.
class QOXIconTableCell : public CustomTableViewCell {
public:
    ENGINE_CREATE_FUNC(QOXIconTableCell)

    QOXIconTableCell() = default;
    ~QOXIconTableCell() override;

    // The icons in the row, in order; null until the row made its icons.
    virtual engine::Array* getIcons() const { return _icons.get(); }

    std::string getDumpClassName() const override { return "QOXIconTableCell"; }

protected:
    engine::RefPtr<engine::Array> _icons;
};
