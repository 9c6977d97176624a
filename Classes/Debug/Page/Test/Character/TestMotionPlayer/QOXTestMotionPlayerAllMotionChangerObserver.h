#pragma once

#include <string>

class QOXTestMotionPlayerAllMotionChanger;

// What the all-motion changer asks of the player: the animations of the skeleton data on show,
// and to load a data file or play one of its animations.
class QOXTestMotionPlayerAllMotionChangerObserver {
public:
    virtual ~QOXTestMotionPlayerAllMotionChangerObserver() = default;
    virtual int getMotionCount(QOXTestMotionPlayerAllMotionChanger* changer) = 0;
    virtual std::string getMotionName(QOXTestMotionPlayerAllMotionChanger* changer, int index) = 0;
    virtual void changeSkeleton(QOXTestMotionPlayerAllMotionChanger* changer, const std::string& file) = 0;
    virtual void changeAnimation(QOXTestMotionPlayerAllMotionChanger* changer, const std::string& file,
                                 const std::string& animation) = 0;
};
