#pragma once

class QOXMoviePlayerController;

// Hears the movie controls' choices: a press of "REPLAY" or "EXIT" asks for confirmation, a yes
// in that confirmation asks for the replay or the exit itself. Each does nothing unless overridden.
class QOXMoviePlayerControlEventObserver {
public:
    virtual ~QOXMoviePlayerControlEventObserver() = default;

    virtual void onConfirmReplay(QOXMoviePlayerController* /*controller*/) {}
    virtual void onConfirmExit(QOXMoviePlayerController* /*controller*/) {}
    virtual void onReplay(QOXMoviePlayerController* /*controller*/) {}
    virtual void onExit(QOXMoviePlayerController* /*controller*/) {}
};
