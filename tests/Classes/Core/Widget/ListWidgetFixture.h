#pragma once

#include "LabelWidgetFixture.h"

#include <string>
#include <vector>

// The stage of the list widgets (table layer, icon list, drop-down): the label widgets' stage with
// tests/data/widget (the drop-down's button picture, 150 x 50) and tests/data (the layout
// fixtures, "widget/...") on the search paths. The default frame is 960 x 640 at a design of the
// same size.
class ListWidgetFixture : public LabelWidgetFixture {
protected:
    ListWidgetFixture() : LabelWidgetFixture(false) {}

    std::vector<std::string> searchPaths() const override { return {testData("widget"), testData("")}; }
};
