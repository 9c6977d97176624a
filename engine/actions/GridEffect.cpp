/*
 * Records which effect was asked for, without touching the target. Each public creator fills a
 * fresh Parameters with the fields its kind takes, leaves the rest at their defaults and hands it
 * to make, which passes kind, duration and parameters on to init. The duration goes to the
 * interval base, while kind and parameters stay in the object for the getters. clone sends the
 * same three values back through make, and reverse does so by way of clone.
 */
#include "engine/actions/GridEffect.h"

namespace engine {

// The creators and clone all build through here, so a field added to Parameters reaches copies
// without a change to clone.
GridEffect* GridEffect::make(Kind kind, float duration, const Parameters& parameters)
{
    return createWithInit<GridEffect>(kind, duration, parameters);
}

bool GridEffect::init(Kind kind, float duration, const Parameters& parameters)
{
    _kind = kind;
    // Has to be a copy, since the creators pass a local that is gone once they return.
    _parameters = parameters;
    return initWithDuration(duration);
}

GridEffect* GridEffect::createWaves(float duration, const Size& gridSize, unsigned int waves, float amplitude,
                                    bool horizontal, bool vertical)
{
    Parameters p;
    p.gridSize = gridSize;
    p.count = waves;
    p.amplitude = amplitude;
    // Waves is the one kind that sets the two direction flags. They are independent, and no
    // combination is refused here.
    p.horizontal = horizontal;
    p.vertical = vertical;
    return make(Kind::Waves, duration, p);
}

GridEffect* GridEffect::createWaves3D(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    // The direction flags stay false for this kind, which says nothing about its waves; look at
    // the kind before reading a field.
    Parameters p;
    p.gridSize = gridSize;
    p.count = waves;
    p.amplitude = amplitude;
    return make(Kind::Waves3D, duration, p);
}

GridEffect* GridEffect::createTwirl(float duration, const Size& gridSize, const Vec2& position, unsigned int twirls,
                                    float amplitude)
{
    Parameters p;
    p.gridSize = gridSize;
    p.position = position;
    // The meaning of count depends on the kind: twirls here, but waves, jumps, columns or rows
    // elsewhere.
    p.count = twirls;
    p.amplitude = amplitude;
    return make(Kind::Twirl, duration, p);
}

GridEffect* GridEffect::createLiquid(float duration, const Size& gridSize, unsigned int waves, float amplitude)
{
    Parameters p;
    p.gridSize = gridSize;
    p.count = waves;
    p.amplitude = amplitude;
    return make(Kind::Liquid, duration, p);
}

GridEffect* GridEffect::createRipple3D(float duration, const Size& gridSize, const Vec2& position, float radius,
                                       unsigned int waves, float amplitude)
{
    Parameters p;
    p.gridSize = gridSize;
    p.position = position;
    p.radius = radius;
    p.count = waves;
    p.amplitude = amplitude;
    return make(Kind::Ripple3D, duration, p);
}

GridEffect* GridEffect::createLens3D(float duration, const Size& gridSize, const Vec2& position, float radius)
{
    Parameters p;
    p.gridSize = gridSize;
    p.position = position;
    p.radius = radius;
    return make(Kind::Lens3D, duration, p);
}

GridEffect* GridEffect::createShaky3D(float duration, const Size& gridSize, int range, bool shakeZ)
{
    Parameters p;
    p.gridSize = gridSize;
    // Signed and stored as given, so a negative range is kept.
    p.range = range;
    p.shakeZ = shakeZ;
    return make(Kind::Shaky3D, duration, p);
}

GridEffect* GridEffect::createShakyTiles3D(float duration, const Size& gridSize, int range, bool shakeZ)
{
    Parameters p;
    p.gridSize = gridSize;
    p.range = range;
    p.shakeZ = shakeZ;
    return make(Kind::ShakyTiles3D, duration, p);
}

GridEffect* GridEffect::createShuffleTiles(float duration, const Size& gridSize, unsigned int seed)
{
    Parameters p;
    p.gridSize = gridSize;
    // The seed is only stored and no random number is drawn, so equal arguments give equal
    // parameters.
    p.seed = seed;
    return make(Kind::ShuffleTiles, duration, p);
}

GridEffect* GridEffect::createFadeOutTRTiles(float duration, const Size& gridSize)
{
    Parameters p;
    // The four fade-out kinds take just a grid size, so the kind alone tells them apart.
    p.gridSize = gridSize;
    return make(Kind::FadeOutTRTiles, duration, p);
}

GridEffect* GridEffect::createFadeOutBLTiles(float duration, const Size& gridSize)
{
    Parameters p;
    p.gridSize = gridSize;
    return make(Kind::FadeOutBLTiles, duration, p);
}

GridEffect* GridEffect::createFadeOutUpTiles(float duration, const Size& gridSize)
{
    Parameters p;
    p.gridSize = gridSize;
    return make(Kind::FadeOutUpTiles, duration, p);
}

GridEffect* GridEffect::createFadeOutDownTiles(float duration, const Size& gridSize)
{
    Parameters p;
    p.gridSize = gridSize;
    return make(Kind::FadeOutDownTiles, duration, p);
}

GridEffect* GridEffect::createTurnOffTiles(float duration, const Size& gridSize, unsigned int seed)
{
    Parameters p;
    p.gridSize = gridSize;
    // A caller that leaves the seed out gets 0, which is also what kinds without a seed hold.
    p.seed = seed;
    return make(Kind::TurnOffTiles, duration, p);
}

GridEffect* GridEffect::createJumpTiles3D(float duration, const Size& gridSize, unsigned int jumps, float amplitude)
{
    Parameters p;
    p.gridSize = gridSize;
    p.count = jumps;
    p.amplitude = amplitude;
    return make(Kind::JumpTiles3D, duration, p);
}

GridEffect* GridEffect::createSplitCols(float duration, unsigned int columns)
{
    Parameters p;
    // No grid size is taken, so gridSize stays 1 by 1 and the split is found in count alone: 8
    // columns give count 8.
    p.count = columns;
    return make(Kind::SplitCols, duration, p);
}

GridEffect* GridEffect::createSplitRows(float duration, unsigned int rows)
{
    Parameters p;
    // Held in the same field as the columns of SplitCols; only the kind tells the two apart.
    p.count = rows;
    return make(Kind::SplitRows, duration, p);
}

GridEffect* GridEffect::clone() const
{
    // Passes the current _duration, so a setDuration made after creation carries over to the copy.
    return make(_kind, _duration, _parameters);
}

GridEffect* GridEffect::reverse() const
{
    // A new object with the same duration, so a reversed sequence keeps its length and this effect
    // is left as it was.
    return clone();
}

// Leaves the target alone whatever the time; the parameter is unnamed because it is unused.
void GridEffect::update(float)
{
}

const char* GridEffect::getKindName() const
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a name.
    switch (_kind) {
    case Kind::Waves:
        return "Waves";
    case Kind::Waves3D:
        return "Waves3D";
    case Kind::Twirl:
        return "Twirl";
    case Kind::Liquid:
        return "Liquid";
    case Kind::Ripple3D:
        return "Ripple3D";
    case Kind::Lens3D:
        return "Lens3D";
    case Kind::Shaky3D:
        return "Shaky3D";
    case Kind::ShakyTiles3D:
        return "ShakyTiles3D";
    case Kind::ShuffleTiles:
        return "ShuffleTiles";
    case Kind::FadeOutTRTiles:
        return "FadeOutTRTiles";
    case Kind::FadeOutBLTiles:
        return "FadeOutBLTiles";
    case Kind::FadeOutUpTiles:
        return "FadeOutUpTiles";
    case Kind::FadeOutDownTiles:
        return "FadeOutDownTiles";
    case Kind::TurnOffTiles:
        return "TurnOffTiles";
    case Kind::JumpTiles3D:
        return "JumpTiles3D";
    case Kind::SplitCols:
        return "SplitCols";
    case Kind::SplitRows:
        return "SplitRows";
    }
    // Reached only if _kind holds none of the enumerators; without it control could run off the
    // end of a function that must return a value.
    return "Unknown";
}

} // namespace engine
