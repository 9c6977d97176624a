#pragma once

#include "Core/Touch/TouchUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Event;
class Touch;
} // namespace engine

// A unit's large picture over a black screen, opened from the picture-info screens; a tap closes
// it. The picture's texture leaves the texture cache as soon as it is shown, so viewing many
// pictures keeps none of them in memory after their viewer closes.
class QOXUnitPicture : public engine::Layer {
public:
    // An autoreleased viewer of that picture; null when the layer cannot be made.
    static QOXUnitPicture* create(int pictureId);
    // "phtml/sp/image/char/colle/<id>.png".
    static std::string getFilePath(int pictureId);

    QOXUnitPicture() = default;
    ~QOXUnitPicture() override;

    virtual bool initWithPictureId(int pictureId);

    // Fills itself with opaque black, puts the picture at its centre and starts taking every touch.
    void onEnter() override;
    // Lets go of its touches.
    void onExit() override;

    int getPictureId() const { return _pictureId; }
    TouchUtils* getTouchUtils() const { return _touchUtils.get(); }

    std::string getDumpClassName() const override { return "QOXUnitPicture"; }

private:
    void buildContents();
    void registerTouches();
    void close();

    int _pictureId = 0;
    bool _contentsBuilt = false;
    engine::RefPtr<TouchUtils> _touchUtils;
};
