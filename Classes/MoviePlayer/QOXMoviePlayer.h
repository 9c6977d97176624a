#pragma once

#include "Core/Preview/Display.h"

#include <string>

// The movie page (menu page 17, "movie_player"): a page that plays layout files in previews. Its
// reply, controls and subtitles come with the page itself; for now it is the preview page with
// nothing to play.
class QOXMoviePlayer : public CCCB::Display {
public:
    static constexpr int kPageId = 17;

    ENGINE_CREATE_FUNC(QOXMoviePlayer)

    ~QOXMoviePlayer() override;

    std::string getDumpClassName() const override { return "QOXMoviePlayer"; }
};
