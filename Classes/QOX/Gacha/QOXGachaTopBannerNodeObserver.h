#pragma once

class QOXGachaTopBannerNode;

// Hears the gacha top's banner carousel: every slide (the carousel's position tells the gacha
// now shown) and a tap on a banner. Both do nothing by default.
class QOXGachaTopBannerNodeObserver {
public:
    virtual ~QOXGachaTopBannerNodeObserver() = default;

    virtual void slideBanner(QOXGachaTopBannerNode* node) { (void)node; }
    virtual void selectedBanner(QOXGachaTopBannerNode* node) { (void)node; }
};
