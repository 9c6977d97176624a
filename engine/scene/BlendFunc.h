#pragma once

namespace engine {

// The source and destination factors of a node's blending, as the GL blend factor numbers the
// game's data and layout files use (1 = one, 770 = source alpha, 771 = one minus source alpha ...).
// Nothing is blended here; the pair is kept so that what a screen asked for can be checked.
struct BlendFunc {
    unsigned int src = 1;
    unsigned int dst = 771;

    static constexpr unsigned int ZERO = 0;
    static constexpr unsigned int ONE = 1;
    static constexpr unsigned int SRC_COLOR = 768;
    static constexpr unsigned int ONE_MINUS_SRC_COLOR = 769;
    static constexpr unsigned int SRC_ALPHA = 770;
    static constexpr unsigned int ONE_MINUS_SRC_ALPHA = 771;
    static constexpr unsigned int DST_ALPHA = 772;
    static constexpr unsigned int ONE_MINUS_DST_ALPHA = 773;
    static constexpr unsigned int DST_COLOR = 774;
    static constexpr unsigned int ONE_MINUS_DST_COLOR = 775;

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }

    // Blending off (one, zero).
    static const BlendFunc DISABLE;
    // For textures whose colours are premultiplied by alpha (one, one minus source alpha): the default.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // For straight alpha (source alpha, one minus source alpha).
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    // Additive (source alpha, one).
    static const BlendFunc ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFunc::ONE, BlendFunc::ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};

} // namespace engine
