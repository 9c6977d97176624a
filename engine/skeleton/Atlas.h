#pragma once

#include "engine/skeleton/AtlasPage.h"
#include "engine/skeleton/AtlasRegion.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A texture atlas in the usual text layout (pages, each with its image and its named regions),
// as described in FORMAT.md. An atlas never changes after it is read; whoever holds the
// std::shared_ptr decides when it goes, and skeleton data read with it keeps no pointer into it.
//
// Reading fails, with no atlas and one warning naming the source, the line and the reason, for a
// malformed line (a property before any page, a number that is not an integer, the wrong count of
// values, an unknown rotation or repeat word), a region lying outside its page, text without a
// page, or a page image the texture cache cannot load.
class Atlas {
public:
    enum class Textures {
        // Each page's image goes through the texture cache (and must load).
        Load,
        // No image is touched; pages have no texture. For tools and fuzzing.
        Skip,
    };

    // Reads the file found through FileUtils' search paths; page images are looked for in the
    // atlas file's folder (or at their own absolute paths).
    static std::shared_ptr<const Atlas> createFromFile(const std::string& path);
    // Reads atlas text; page images are looked for in `imageFolder` (joined as given, so it
    // normally ends with "/"; empty: relative names go through the search paths as they are).
    static std::shared_ptr<const Atlas> createFromText(std::string_view text, const std::string& imageFolder,
                                                       Textures textures = Textures::Load);

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    // In file order.
    const std::vector<AtlasRegion>& getRegions() const { return _regions; }
    // The first region of that name (exact comparison); null when there is none.
    const AtlasRegion* findRegion(std::string_view name) const;
    // The region of that name and sequence index; null when there is none.
    const AtlasRegion* findRegion(std::string_view name, int index) const;

private:
    class Reader;

    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
};

} // namespace engine
