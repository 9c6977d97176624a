#pragma once

#include <string>

// The owner of a menu top (the menu scene): it dismisses the panel and follows the URL of the
// pressed button, or only dismisses it for the back key.
class QOXMenuTopLayerDelegate {
public:
    virtual ~QOXMenuTopLayerDelegate() = default;

    // The URL the pressed button's tag leads to; empty when the layout list gives none.
    virtual void onPressButtonOfMenuTop(const std::string& url) = 0;
    virtual void onPressCloseOfMenuTop() = 0;
};
