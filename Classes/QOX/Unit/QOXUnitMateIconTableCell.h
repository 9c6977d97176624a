#pragma once

#include "Core/Widget/QOXIconTableCell.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class QOXUnit;
class QOXUnitMateContainer;
class QOXUnitMateIconObserver;

// A table row of up to four material icons of one attribute, under the attribute's frame. When
// the row's attribute is the trained unit's, the row gets a brown background and the recommend
// mark, so the player sees which materials train it best.
class QOXUnitMateIconTableCell : public QOXIconTableCell {
public:
    static constexpr int kMaxIcons = 4;
    enum Tag {
        kTagBackground = 1,
        kTagFrame = 2,
        kTagRecommend = 3,
    };
    static constexpr int kIconZ = 4;
    static constexpr const char* kFramePicture = "phtml/img/qox/unit/mate_frame_%d.png";
    static constexpr const char* kRecommendPicture = "phtml/img/qox/unit/recommend.png";

    ENGINE_CREATE_FUNC(QOXUnitMateIconTableCell)

    // A row of `count` material icons (at most four) reporting to the observer; null when the row
    // cannot be made.
    static QOXUnitMateIconTableCell* create(int count, QOXUnitMateIconObserver* observer);

    // Draws the row for these master card ids: icon n shows id n with its line of the container
    // (hidden when the container has no line for it), and the frame, background and recommend
    // mark follow the ids' attribute and the trained unit.
    void update(const std::vector<int>& ids, QOXUnitMateContainer* mates, QOXUnit* unit, const engine::Size& size);

    // The attribute of the last id that has a unit master record; 1 when none has.
    static int getAttr(const std::vector<int>& ids);
    // Whether any id is not 0.
    static bool isValidIds(const std::vector<int>& ids);
    // Whether the ids' attribute is the unit's; false for no ids or no unit.
    static bool isRecommend(const std::vector<int>& ids, QOXUnit* unit);

    float getIconPositionY() const { return _iconPositionY; }
    void setIconPositionY(float y) { _iconPositionY = y; }

    std::string getDumpClassName() const override { return "QOXUnitMateIconTableCell"; }

private:
    // The mark on the tag shown (made by `make` on first need) or hidden; null when hidden or not made.
    engine::Node* showMark(int tag, bool shown, const std::function<engine::Node*()>& make);
    void updateFrame(bool valid, int attribute, const engine::Size& size);
    void updateBackground(bool shown, const engine::Size& size);
    void updateRecommendMark(bool shown);

    float _iconPositionY = 60.0f;
};
