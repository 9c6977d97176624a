#pragma once

class QOXBanner;
class QOXBannerList;

// Hears what the player does in a banner list. Every operation does nothing by default.
class QOXBannerListObserver {
public:
    virtual ~QOXBannerListObserver() = default;

    // A banner without link was tapped.
    virtual void tappedBanner(QOXBanner* banner) { (void)banner; }
    // A touch on a banner ended, tap or not.
    virtual void touchEndedBanner(QOXBanner* banner) { (void)banner; }
    // The close button was pressed; the list closes afterwards.
    virtual void selectedCloseButton(QOXBannerList* list) { (void)list; }
};
