#pragma once

#include "Core/Scene/KWLayer.h"

#include <string>
#include <vector>

class QOXInfoDialogObserver;

namespace engine {
class Label;
class Menu;
class MenuItem;
} // namespace engine

// An information dialog: a text and one row of menu items whose presses go to its observer. It is
// read from a layout file; the text and the items are put in by the caller.
class QOXInfoDialog : public KWLayer {
public:
    static constexpr const char* kLoaderName = "QOXInfoDialog";
    static constexpr const char* kTextFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kTextFontSize = 28.0f;

    ENGINE_CREATE_FUNC(QOXInfoDialog)

    // The dialog read from the layout file; null (with a log line) when the file cannot be read or
    // its root is another class.
    static QOXInfoDialog* createFromCcbi(const std::string& path);

    // The text, centred above the items, in the dialog's font scaled from a 640-wide design.
    void setupText(const std::string& text);
    // The items in one row below the text; each press goes to the observer with the item.
    void setupMenuItems(const std::vector<engine::MenuItem*>& items);

    void setObserver(QOXInfoDialogObserver* observer) { _observer = observer; }
    QOXInfoDialogObserver* getObserver() const { return _observer; }
    engine::Label* getTextLabel() const { return _textLabel; }
    engine::Menu* getMenu() const { return _menu; }

    std::string getDumpClassName() const override { return "QOXInfoDialog"; }

private:
    void onMenuItem(engine::MenuItem* item);

    QOXInfoDialogObserver* _observer = nullptr;
    // Children of the dialog.
    engine::Label* _textLabel = nullptr;
    engine::Menu* _menu = nullptr;
};
