#pragma once

#include "Core/Scene/KWLayer.h"

// The title's support menu (data reset, battle-data deletion, inquiry mails, account take-over),
// which the title's menu button opens over the title as a child of the title layer. Only the part
// the title relies on is here so far: it can be made and added; its layout, buttons and keys come
// with the menu itself.
class TitleMenuLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(TitleMenuLayer)

    // A new menu for the title to add as its child; null when it cannot be made.
    static TitleMenuLayer* createFromCcbi();

    TitleMenuLayer() = default;
    ~TitleMenuLayer() override;
};
