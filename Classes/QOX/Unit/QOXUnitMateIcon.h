#pragma once

#include "Core/Touch/TouchUtils.h"
#include "Core/Widget/QOXIcon.h"

#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

class QOXUnitMateIconObserver;

// One kind of stackable material on the training page: its picture, how many the player owns (on a
// bar under the picture), how many are chosen (a round badge on the picture) and a grey cover
// when none is owned or the page greys it out. Taps and long taps go to the observer. The icon is
// drawn around its own origin, so a row places it by its centre.
class QOXUnitMateIcon : public QOXIcon {
public:
    enum Tag {
        kTagBar = 100,
        kTagCount = 101,
        kTagPicture = 102,
        kTagCover = 103,
        kTagBadge = 104,
    };
    // The press animation's action, on the picture.
    static constexpr int kActionTagPress = 200;

    static constexpr const char* kBarPicture = "phtml/img/qox/common/line_bg.png";
    static constexpr const char* kCoverPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kCountFontSize = 16.0f;
    static constexpr float kWidth = 90.0f;
    static constexpr float kHeight = 110.0f;
    // Touches count only inside this square around the origin.
    static constexpr float kTouchHalfSide = 60.0f;
    static constexpr float kTapTolerance = 40.0f;
    static constexpr double kLongTouchSeconds = 0.5;
    static constexpr float kPressScale = 1.1f;
    // The cover's opacity while none of the material is owned.
    static constexpr std::uint8_t kNotOwnedOpacity = 170;

    ENGINE_CREATE_FUNC(QOXUnitMateIcon)

    QOXUnitMateIcon() = default;
    ~QOXUnitMateIcon() override;

    // The layer, its touch tracker and its own touch listener (not swallowing, so the list under it
    // still scrolls).
    bool init() override;

    // The material of that master card id with the number owned.
    void setup(int cardId, int possession);
    void setSelectNum(int count);
    // Redraws the count, the picture, the cover and the badge from the stored values.
    void update();
    // The cover for a number owned: the not-owned opacity below one, else none.
    void updateGrayout(int count);
    // The page's own cover opacity, shown while the material is owned (0 shows none).
    void setGrayoutOpacity(std::uint8_t opacity);
    void setTouchListenerEnabled(bool enabled);

    virtual void selected();
    virtual void unselected();
    virtual void executeAnimationOfSelected();
    virtual void executeAnimationOfUnSelected();
    // Not retained: the observer must outlive the icon or clear itself.
    virtual QOXUnitMateIconObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitMateIconObserver* observer) { _observer = observer; }
    virtual TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    virtual bool getSelectionFlag() const { return _selectionFlag; }
    virtual int getCardID() const { return _cardId; }
    virtual int getNumOfPossession() const { return _possession; }
    virtual int getNumOfSelection() const { return _selection; }
    virtual float getOriginalScale() const { return _originalScale; }
    virtual void setOriginalScale(float scale) { _originalScale = scale; }

    std::uint8_t getGrayoutOpacity() const { return _pageGrayout; }

    std::string getDumpClassName() const override { return "QOXUnitMateIcon"; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void checkLongTap(float dt);
    bool isInside(engine::Touch* touch) const;
    void scalePicture(float scale);

    engine::Sprite* picture();
    void updateCount();
    void updateCover();
    void updateBadge();

    QOXUnitMateIconObserver* _observer = nullptr;
    engine::RefPtr<TouchUtils> _touchUtils;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
    bool _selectionFlag = false;
    int _cardId = 0;
    int _possession = 0;
    int _selection = 0;
    float _originalScale = 0.84f;
    std::uint8_t _possessionGrayout = 0;
    std::uint8_t _pageGrayout = 0;
};
