#pragma once

class QOXRichInfoDialog;

namespace engine {
class MenuItem;
}

// Hears which button of a rich-text dialog was pressed, or that its close button was.
class QOXRichInfoDialogObserver {
public:
    virtual ~QOXRichInfoDialogObserver() = default;

    virtual void selectedMenu(QOXRichInfoDialog* dialog, engine::MenuItem* item) = 0;
    virtual void selectedCloseButton(QOXRichInfoDialog* dialog) = 0;
};
