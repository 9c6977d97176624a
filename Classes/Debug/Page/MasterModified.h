#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Ref.h"

#include <string>

namespace Debug {

// Debug page 30, the master time stamps and data version; its contents are not built yet.
class MasterModified : public QOXPageLayer {
public:
    static constexpr int kPageId = 30;

    ENGINE_CREATE_FUNC(MasterModified)

    ~MasterModified() override;

    std::string getDumpClassName() const override { return "Debug::MasterModified"; }
};

} // namespace Debug
