#pragma once

class QOXDialog;

namespace engine {
class MenuItem;
}

// Hears which button of a dialog was pressed; callers tell the buttons apart by their tags.
class QOXDialogObserver {
public:
    virtual ~QOXDialogObserver() = default;

    virtual void selectedMenu(QOXDialog* dialog, engine::MenuItem* item) = 0;
};
