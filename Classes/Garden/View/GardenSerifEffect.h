#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <string>

class GardenObject;

// A unit's speech balloon: the text on a balloon picture that opens toward the middle of the
// garden, popping up, staying a while and shrinking away.
class GardenSerifEffect : public engine::Layer {
public:
    static constexpr const char* kBalloonDirectory = "images/battle";
    static constexpr const char* kBalloonFile = "fukidasi_1.png";
    static constexpr const char* kFontName = "Helvetica-Bold";
    static constexpr float kFontSize = 16.0f;
    // Objects right of the middle of the 640-point design width get a balloon opening leftward.
    static constexpr float kMiddleX = 320.0f;
    static constexpr float kDefaultSeconds = 2.0f;
    static constexpr float kPopSeconds = 0.1f;

    ENGINE_CREATE_FUNC(GardenSerifEffect)

    GardenSerifEffect() = default;
    ~GardenSerifEffect() override;

    // The balloon around the text; nothing for an empty text.
    virtual void setup(const std::string& text);
    // The balloon beside the object and opening away from the nearer edge.
    virtual void setup(GardenObject* object, const std::string& text);
    virtual void updatePosition(GardenObject* object);
    virtual void updateDirection(GardenObject* object);
    // Pops the balloon up, holds it, shrinks it and removes it, in `seconds` in all.
    virtual void play(float seconds);
    virtual void play() { play(kDefaultSeconds); }

    // The same for any node standing where the unit stands (the object is read for its position only).
    void setupAt(engine::Node* object, const std::string& text);
    void updatePositionAt(engine::Node* object);
    void updateDirectionAt(engine::Node* object);

    engine::Layer* getContainer() const { return _container.get(); }
    engine::Scale9Sprite* getBalloon() const { return _balloon.get(); }
    engine::Label* getLabel() const { return _label.get(); }

    std::string getDumpClassName() const override { return "GardenSerifEffect"; }

private:
    engine::RefPtr<engine::Layer> _container;
    engine::RefPtr<engine::Scale9Sprite> _balloon;
    engine::RefPtr<engine::Label> _label;
};
