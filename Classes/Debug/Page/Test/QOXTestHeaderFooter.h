#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 1: the menu scene's header and footer filled from their built-in sample records, and
// the two kinds of badge in their plain, bordered and outlined forms, to be looked at without an
// account.
class QOXTestHeaderFooter : public QOXPageLayer {
public:
    static constexpr int kPageId = 1;

    ~QOXTestHeaderFooter() override;

    // The bars shown again and filled, then the badges.
    void onEnter() override;

    std::string getDumpClassName() const override { return "QOXTestHeaderFooter"; }

private:
    // Two rows of three: the square badges at 60 % of the height, the round ones at 50 %.
    void addBadges();
};
