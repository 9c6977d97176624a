#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Ref.h"

#include <string>

namespace Debug {

// Debug page 32, the title unit viewer; its contents are not built yet.
class TitleUnitViewer : public QOXPageLayer {
public:
    static constexpr int kPageId = 32;

    ENGINE_CREATE_FUNC(TitleUnitViewer)

    ~TitleUnitViewer() override;

    std::string getDumpClassName() const override { return "Debug::TitleUnitViewer"; }
};

} // namespace Debug
