#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"

#include <string>

class MenuItemImageWithTitle;
class QOXInfoDialog;
class QOXUnitListDataSource;
class QOXUnitListEquipUnitSelectLayerObserver;

namespace engine {
class MenuItem;
} // namespace engine

// The unit equipment page's screen: the base layer over the equipment-unit picker, with the count
// of units held against the limit. The picker's four buttons are no modes here but commands that
// take one kind of equipment off every unit at once; each asks first in a Yes / Cancel dialog, and
// only Yes goes to the observer, the page, which sends the release. The picker's mode and lit
// button stay as they are whatever the answer.
class QOXUnitListEquipUnitSelectLayer : public QOXUnitListSelectBaseLayer, public QOXInfoDialogObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitListEquipUnitSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitequip/QOXUnitListEquipUnitSelectLayer.ccbi";
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    // The grid's rows on this page, in points.
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 130.0f;
    static constexpr float kBottomExtraLineHeight = 230.0f;
    // The confirmation's buttons and the dialog's own tag.
    static constexpr int kYesTag = 110;
    static constexpr int kCancelTag = 111;
    static constexpr int kDialogTag = 100;
    static constexpr const char* kYesImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kCancelImage = "phtml/sp/image/com/red-s-btn.png";
    static constexpr unsigned char kDialogBackgroundOpacity = 170;
    // What a release command takes off: the picker's button tag gives the category the server
    // knows; 0 is no command.
    static constexpr int kReleaseWeapon = 1;
    static constexpr int kReleaseArmor = 2;
    static constexpr int kReleaseAccessory = 3;
    static constexpr int kReleaseAll = 4;
    static constexpr int kReleaseNone = 0;

    ENGINE_CREATE_FUNC(QOXUnitListEquipUnitSelectLayer)

    QOXUnitListEquipUnitSelectLayer() = default;
    ~QOXUnitListEquipUnitSelectLayer() override;

    // The layer read from its layout file, connected to its equipment-unit picker; null (with a log
    // line) when the file does not build or its root is another class.
    static QOXUnitListEquipUnitSelectLayer* createFromCcbi();

    // The base's members, then "UnitCountLabel" (a shadowed label). The buttons are the base's
    // back and sort buttons only.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's enter, then this page's row heights.
    void onEnter() override;
    // The base's grid, then "has / all" on the count label.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;

    // A button of the picker: its release category is kept and the confirmation shown; any other
    // tag clears the category and shows nothing.
    void updateModeType(int tag) override;
    // The dialog's answer: the modal layer goes first; Yes (click sound) hands the kept category to
    // the observer, Cancel plays the cancel sound. Other items only close the dialog.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;

    // The release category of a button tag (see the class constants), and the words the question
    // names it by; kReleaseNone and "" for any other tag.
    static int releaseCategoryOf(int tag);
    static std::string releaseTextOf(int tag);
    // "All Units'" + the words + " will be removed.\nContinue?".
    static std::string releaseMessageOf(int tag);
    // The question with Yes and Cancel in a close-on-tap modal layer, in place of the one shown;
    // nothing outside an in-house scene or when the dialog's layout does not load.
    void showDialog(const std::string& text);
    // A button of the dialog: the blue picture for Yes, the red one for Cancel, none for another
    // tag; null for an empty title.
    static MenuItemImageWithTitle* generateMenuItemImage(const std::string& title, int tag);
    // "has / all"; nothing without the label.
    void updateUnitCount(int has, int all);

    int getReleaseCategory() const { return _releaseCategory; }
    // Not retained: the page owns this layer.
    virtual QOXUnitListEquipUnitSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListEquipUnitSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }

    std::string getDumpClassName() const override { return "QOXUnitListEquipUnitSelectLayer"; }

private:
    QOXUnitListEquipUnitSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    int _releaseCategory = kReleaseNone;
};
