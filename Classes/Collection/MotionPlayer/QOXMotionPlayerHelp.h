#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include <string>

// The help panel of the motion player's strip; what it shows is all its layout's.
class QOXMotionPlayerHelp : public CCBCustomLayer {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerHelp";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerHelp.ccbi";

    ENGINE_CREATE_FUNC(QOXMotionPlayerHelp)

    // Null (with a log line) when the file does not build or its root is of another class.
    static QOXMotionPlayerHelp* createFromCcbi();

    // The plain node's enter: the panel takes no touches of its own.
    void onEnter() override;

    std::string getDumpClassName() const override { return "QOXMotionPlayerHelp"; }
};
