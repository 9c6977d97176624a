#pragma once

#include "Core/Widget/QOXMenuTopLayer.h"

#include <string>

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

// The menu top of the shop: besides its own list, layout file and hint, a bonus mark (the layout's
// child tagged 3), a "free" mark on the menu (tag 1003 in the menu tagged 1000) and a button whose
// URL "change" switches the layout between its "changed" and "default" timelines.
class QOXShopMenuTopLayer : public QOXMenuTopLayer {
public:
    static constexpr int kBonusTag = 3;
    static constexpr int kMenuTag = 1000;
    static constexpr int kFreeTag = 1003;
    static constexpr const char* kChangeUrl = "change";

    ENGINE_CREATE_FUNC(QOXShopMenuTopLayer)

    std::string getDefaultPlist() const override { return "shop/default.plist"; }
    std::string getDefaultCcbi() const override { return "ccbi/qox/menutop/QOXShopMenuTopLayer.ccbi"; }
    std::string getDefaultHint() const override { return "Select a Shop option."; }

    // The base's, then the marks from the data's "bonus" and "free" (hidden when missing).
    void initSubLayers(engine::Dictionary* data) override;
    // An empty URL does nothing; "change" clicks and switches the timeline; any other URL goes to
    // the delegate as in the base.
    void actionOfPageButton(engine::Ref* sender, int tag) override;

    virtual bool getIsChanged() const { return _changed; }
    virtual void setIsChanged(bool changed) { _changed = changed; }

    void updateBonusVisible(bool visible);
    void updateFreeVisible(bool visible);
    // Runs "changed" for true, "default" for false.
    void changeTimeLine(bool changed);

    std::string getDumpClassName() const override { return "QOXShopMenuTopLayer"; }

private:
    bool _changed = false;
};
