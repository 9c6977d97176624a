#include "MoviePlayer/QOXMoviePlayer.h"

QOXMoviePlayer::~QOXMoviePlayer() = default;
