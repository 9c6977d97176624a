#pragma once

class QOXPageMenu;

// The owner of a page menu, asked to close it (the footer that opened it).
class QOXPageMenuObserver {
public:
    virtual ~QOXPageMenuObserver() = default;

    virtual void closeMenu(QOXPageMenu* menu) = 0;
};
