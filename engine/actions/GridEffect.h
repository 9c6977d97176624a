#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace engine {

// The grid and tile effects (waves, twirls, shaking and fading tiles, split rows...). The headless
// engine has no pixels to distort, so an effect changes nothing on the node; it keeps its kind,
// its parameters and its duration, so sequences that contain it take the right time and tests can
// see which effect was asked for.
class GridEffect : public ActionInterval {
public:
    enum class Kind {
        Waves,
        Waves3D,
        Twirl,
        Liquid,
        Ripple3D,
        Lens3D,
        Shaky3D,
        ShakyTiles3D,
        ShuffleTiles,
        FadeOutTRTiles,
        FadeOutBLTiles,
        FadeOutUpTiles,
        FadeOutDownTiles,
        TurnOffTiles,
        JumpTiles3D,
        SplitCols,
        SplitRows,
    };

    // Everything any kind uses; each creator sets its own fields.
    struct Parameters {
        Size gridSize{1.0f, 1.0f};
        unsigned int count = 0;
        float amplitude = 0.0f;
        Vec2 position;
        float radius = 0.0f;
        int range = 0;
        bool shakeZ = false;
        bool horizontal = false;
        bool vertical = false;
        unsigned int seed = 0;
    };

    static GridEffect* createWaves(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                                   bool horizontal, bool vertical);
    static GridEffect* createWaves3D(float duration, const Size& gridSize, unsigned int waves, float amplitude);
    static GridEffect* createTwirl(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                                   float amplitude);
    static GridEffect* createLiquid(float duration, const Size& gridSize, unsigned int waves, float amplitude);
    static GridEffect* createRipple3D(float duration, const Size& gridSize, const Vec2& position, float radius,
                                      unsigned int waves, float amplitude);
    static GridEffect* createLens3D(float duration, const Size& gridSize, const Vec2& position, float radius);
    static GridEffect* createShaky3D(float duration, const Size& gridSize, int range, bool shakeZ);
    static GridEffect* createShakyTiles3D(float duration, const Size& gridSize, int range, bool shakeZ);
    static GridEffect* createShuffleTiles(float duration, const Size& gridSize, unsigned int seed);
    static GridEffect* createFadeOutTRTiles(float duration, const Size& gridSize);
    static GridEffect* createFadeOutBLTiles(float duration, const Size& gridSize);
    static GridEffect* createFadeOutUpTiles(float duration, const Size& gridSize);
    static GridEffect* createFadeOutDownTiles(float duration, const Size& gridSize);
    static GridEffect* createTurnOffTiles(float duration, const Size& gridSize, unsigned int seed = 0);
    static GridEffect* createJumpTiles3D(float duration, const Size& gridSize, unsigned int jumps, float amplitude);
    static GridEffect* createSplitCols(float duration, unsigned int columns);
    static GridEffect* createSplitRows(float duration, unsigned int rows);

    GridEffect() = default;
    bool init(Kind kind, float duration, const Parameters& parameters);

    GridEffect* clone() const override;
    // The same effect: none of these effects has a direction to undo.
    GridEffect* reverse() const override;
    void update(float t) override;

    Kind getKind() const { return _kind; }
    const Parameters& getParameters() const { return _parameters; }
    // The kind's name, "Waves3D", "TurnOffTiles" and so on.
    const char* getKindName() const;

private:
    static GridEffect* make(Kind kind, float duration, const Parameters& parameters);

    Kind _kind = Kind::Waves;
    Parameters _parameters;
};

} // namespace engine
