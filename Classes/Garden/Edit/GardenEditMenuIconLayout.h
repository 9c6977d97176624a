#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class GardenEditMenuIcon;

// Draws one editor icon from its record: selection mark, picture, title, price plate, owned-count
// plate, limited-period mark and the two short texts. Each part is made on the first update and
// only changed afterwards, so a recycled icon keeps its nodes.
class GardenEditMenuIconLayout : public engine::Layer {
public:
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kSelectedMarkFile = "phtml/img/qox/common/eq_icon_yellow.png";
    static constexpr const char* kUndefinedPictureFile = "phtml/sp/image/com/undefined.png";
    static constexpr const char* kCoinMarkFile = "phtml/sp/image/battletower/item_homecoin.png";
    static constexpr const char* kPriceMarkFile = "phtml/img/qox/garden/edit/sell_icon2.png";
    static constexpr const char* kLimitedMarkFile = "phtml/img/qox/garden/edit/limit.png";
    // The names of the plates' children.
    static constexpr const char* kCoinMarkName = "coinMark";
    static constexpr const char* kPriceLabelName = "priceLabel";
    static constexpr const char* kPriceMarkName = "priceMark";
    static constexpr const char* kNumLabelName = "numLabel";

    ENGINE_CREATE_FUNC(GardenEditMenuIconLayout)

    GardenEditMenuIconLayout() = default;
    ~GardenEditMenuIconLayout() override;

    bool init() override;

    // Takes the icon's size and draws its record; nothing for a null icon.
    void update(GardenEditMenuIcon* icon);

    // Null until the first update made them.
    engine::Sprite* getSelectedMark() const { return _selectedMark.get(); }
    engine::Sprite* getPicture() const { return _picture.get(); }
    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    engine::LayerColor* getPricePlate() const { return _pricePlate.get(); }
    engine::LayerColor* getCountPlate() const { return _countPlate.get(); }
    engine::Sprite* getPeriodMark() const { return _periodMark.get(); }
    engine::Label* getTopLabel() const { return _topLabel.get(); }
    engine::Label* getBottomLabel() const { return _bottomLabel.get(); }

    std::string getDumpClassName() const override { return "GardenEditMenuIconLayout"; }

private:
    void updateSelectedMark(GardenEditMenuIcon* icon);
    void updatePicture(GardenEditMenuIcon* icon);
    void updateTitle(GardenEditMenuIcon* icon);
    void updatePrice(GardenEditMenuIcon* icon);
    void updateCount(GardenEditMenuIcon* icon);
    void updatePeriodMark(GardenEditMenuIcon* icon);
    void updateTopText(GardenEditMenuIcon* icon);
    void updateBottomText(GardenEditMenuIcon* icon);
    // The outlined short texts: made once, then placed, coloured and shown when not empty.
    void showText(engine::RefPtr<engine::Label>& label, float designSize, const engine::Vec2& position,
                  const std::string& text, const engine::Color3B& colour);

    engine::RefPtr<engine::Sprite> _selectedMark;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::LayerColor> _pricePlate;
    engine::RefPtr<engine::LayerColor> _countPlate;
    engine::RefPtr<engine::Sprite> _periodMark;
    engine::RefPtr<engine::Label> _topLabel;
    engine::RefPtr<engine::Label> _bottomLabel;
};
