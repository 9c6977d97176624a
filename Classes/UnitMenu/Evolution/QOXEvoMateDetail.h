#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QOXUnitContainer;

// A card about one material unit: its picture, name, description, sell price, how many the player
// holds and, for a material that is not common, the pictures of the units that evolve with it (at
// most twelve, four to a row, those the player does not own under a dark cover). The card grows
// upwards by a row's height for each row past the first; without users it shrinks to the short
// background and drops the list's title.
class QOXEvoMateDetail : public CCBCustomLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXEvoMateDetail";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEvoMateDetail.ccbi";
    static constexpr const char* kCoverPicture = "phtml/img/qox/common/unit_icon_black.png";
    static constexpr const char* kShortFramePicture = "phtml/img/qox/unit/colle-bg3_.png";
    static constexpr std::uint8_t kCoverOpacity = 170;
    static constexpr int kMaxUsers = 12;
    static constexpr int kUsersPerRow = 4;
    static constexpr float kUserCell = 120.0f;

    ENGINE_CREATE_FUNC(QOXEvoMateDetail)

    QOXEvoMateDetail() = default;
    ~QOXEvoMateDetail() override;

    // The card read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXEvoMateDetail* createFromCcbi();

    bool init() override;
    // "BGFrame", "ListNode", the six labels and "UnitSprite"; a node of the wrong kind leaves its
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Shows the material mateId (a master card id) with the held count and, when showUsers is on,
    // the units that use it; units (may be null) tells which of them the player owns. A card set up
    // before goes back to its layout's shape first.
    void setup(QOXUnitContainer* units, int mateId, int heldCount, bool showUsers);
    // Name, description, sell price and picture from the material's master record (empty texts and
    // a price of 0 without one) and the held count.
    void setupMateUnit(int mateId, int heldCount);
    // The users' pictures in ListNode and the card grown to their rows; the short card when the
    // material has no users or they are not to be shown.
    void setupEvoList(int mateId, QOXUnitContainer* units, bool showUsers);
    // The short card: nothing without BGFrame or when its picture does not load.
    void removeEvoList();
    // BGFrame taller by dh and every other child but ListNode moved up by dh (BGFrame by half of
    // it), so the card grows at its top; its content height grows by dh.
    void expandHeight(float dh);

    engine::Scale9Sprite* getBGFrame() const { return _bgFrame.get(); }
    engine::Node* getListNode() const { return _listNode.get(); }
    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    engine::Label* getUnitNameLabel() const { return _unitNameLabel.get(); }
    engine::Label* getUnitDescLabel() const { return _unitDescLabel.get(); }
    engine::Label* getUnitNumLabel() const { return _unitNumLabel.get(); }
    engine::Label* getUnitSellLabel() const { return _unitSellLabel.get(); }
    engine::Label* getEvoListTitleLabel() const { return _evoListTitleLabel.get(); }
    engine::Sprite* getUnitSprite() const { return _unitSprite.get(); }

    std::string getDumpClassName() const override { return "QOXEvoMateDetail"; }

private:
    // What a set-up changes of the layout, as the file gave it.
    struct Shape {
        std::vector<std::pair<engine::RefPtr<engine::Node>, engine::Vec2>> places;
        engine::Size size;
        engine::RefPtr<engine::SpriteFrame> frame;
        engine::Rect insets;
        engine::Size frameSize;
        bool listTitleShown = true;
    };
    // The first call keeps the layout's shape; every later one puts it back.
    void restoreShape();
    // The picture of a user, under the cover when units is given and holds none of them; null when
    // the picture cannot be made.
    static engine::Sprite* userIcon(int mCardId, const QOXUnitContainer* units);

    engine::RefPtr<engine::Scale9Sprite> _bgFrame;
    engine::RefPtr<engine::Node> _listNode;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _unitNameLabel;
    engine::RefPtr<engine::Label> _unitDescLabel;
    engine::RefPtr<engine::Label> _unitNumLabel;
    engine::RefPtr<engine::Label> _unitSellLabel;
    engine::RefPtr<engine::Label> _evoListTitleLabel;
    engine::RefPtr<engine::Sprite> _unitSprite;
    std::optional<Shape> _loadedShape;
};
