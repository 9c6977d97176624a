#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
class Texture2D;
} // namespace engine

class ScrolledSpriteLayer;

// The stage's scrolling background: four parallax layers, indexed by background type (3 floor,
// 2 back, 1 most back; 0 is made but never filled), scrolled while the party walks in, and shaken
// or stopped by the background actions of the directions. A shake draws the whole background
// once into a texture and moves a sprite of it around the centre, so the layers themselves keep
// scrolling underneath.
class BattleBGLayer : public engine::Layer {
public:
    static constexpr int kBackGroundCount = 4;
    static constexpr int BG_TYPE_MOST_BACK = 1;
    static constexpr int BG_TYPE_BACK = 2;
    static constexpr int BG_TYPE_FLOOR = 3;
    // The tag of a shake sprite whose data names none.
    static constexpr int kDefaultShakeTag = 100;

    // One shake: the number of moves out and back, the sprite's tag, the radius of a move in
    // points, the seconds of one move, the scale of the first move and a delay before it.
    struct shake_config {
        int count = 0;
        int tag = 0;
        float radius = 0.0f;
        float duration = 0.0f;
        float scale = 1.0f;
        float delay = 0.0f;
    };

    ENGINE_CREATE_FUNC(BattleBGLayer)

    ~BattleBGLayer() override;

    // The engine layer, then four empty scrolling layers.
    bool init() override;
    // The scrolling layers, index = background type.
    virtual engine::Array* getBackGrounds() { return _backGrounds.get(); }

    void initBackGrounds();
    void releaseBackGrounds();
    // Fills the floor, back and most-back layers with the id's pictures and speeds 5, 2 and 0. A
    // picture that does not load leaves its layer empty (the texture cache logs which).
    void setupBackGrounds(int id);

    // Every layer takes the speed when it is not 0, then scrolls for the duration in seconds (0:
    // until stopped).
    void startScroll(float duration, float speed);
    void startScroll() { startScroll(0.0f, 0.0f); }
    void stopScroll();
    void resetScroll();
    // From the front down, each layer gets 0.3 of the speed of the one in front of it; the most
    // back layer stands still and so does everything behind it.
    void setScrollSpeedWithFrontBase(float speed);

    // Nothing when the background cannot be drawn into a texture.
    void shake(shake_config config);
    // "Count", "Tag", "Radius", "Speed" (seconds of one move), "Scale" and "Delay"; 0 for each one
    // missing.
    void shake(engine::Dictionary* data);
    // A background action of a direction by its "Name": "shake", or "shake stop" (the shake of its
    // "Tag" ends after its "Delay"); any other name does nothing.
    virtual void actionWithData(engine::Dictionary* data);
    void removeLayerByTag(int tag);
    void stopShakeByTag(int tag) { removeLayerByTag(tag); }
    // Tags below 1 become kDefaultShakeTag.
    static int validateShakeTag(int tag);

    // The layer of that type; null for a type out of range.
    ScrolledSpriteLayer* getBackGroundByType(int type) const;
    // The whole background drawn once into a texture of the visible size; null when none can be
    // made.
    engine::Texture2D* getCombinedTexture();

    std::string getDumpClassName() const override { return "BattleBGLayer"; }

private:
    // The plain position-texture program for the layer's batch and sprites.
    static void makeBackgroundTextureColorOnly(ScrolledSpriteLayer* layer);
    void setupBackGround(int type, const std::string& picture, float speed);
    template <typename Action> void forEachBackGround(Action action) const;

    engine::RefPtr<engine::Array> _backGrounds;
};
