#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Ref.h"

#include <string>

namespace Debug {

// Debug page 31, the test battle save maker; its contents are not built yet.
class BattleSaveMaker : public QOXPageLayer {
public:
    static constexpr int kPageId = 31;

    ENGINE_CREATE_FUNC(BattleSaveMaker)

    ~BattleSaveMaker() override;

    std::string getDumpClassName() const override { return "Debug::BattleSaveMaker"; }
};

} // namespace Debug
