#pragma once

class QOXInfoDialog;

namespace engine {
class MenuItem;
}

// Hears which menu item of an information dialog was pressed.
class QOXInfoDialogObserver {
public:
    virtual ~QOXInfoDialogObserver() = default;

    virtual void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) = 0;
};
