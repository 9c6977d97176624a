#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "MoviePlayer/QOXMoviePlayerController.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXMoviePlayerController for its layout file; its properties load as the engine layer's.
class QOXMoviePlayerControllerLoader
    : public ClassNodeLoader<QOXMoviePlayerControllerLoader, QOXMoviePlayerController, engine::LayerLoader> {};
