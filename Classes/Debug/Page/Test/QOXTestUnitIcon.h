#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconObserver.h"
#include "QOX/Unit/QOXUnitSortCondition.h"
#include "QOX/Unit/QOXUnitSortPanelObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

class KWScene;
class QOXUnitSortPanel;

namespace engine {
class Dictionary;
class Ref;
} // namespace engine

// Debug page 3: one unit icon of the menu pages for a made-up unit, with a menu of toggles that
// switch the unit's marks (lock, equipment, party, material or picture type, leader, selection
// number) and the sort panel that picks the icon's sort text, so the icon can be looked at in
// every state without an account.
class QOXTestUnitIcon : public QOXPageLayer, public QOXUnitIconObserver, public QOXUnitSortPanelObserver {
public:
    static constexpr int kPageId = 3;

    // The menu items' tags.
    static constexpr int kTagLock = 10;
    static constexpr int kTagEquip = 11;
    static constexpr int kTagParty = 12;
    static constexpr int kTagType = 13;
    static constexpr int kTagSort = 14;
    static constexpr int kTagLeader = 15;
    static constexpr int kTagSelection = 16;
    static constexpr int kTagBack = 17;

    // The type toggle's entry that swaps in the picture-info icon.
    static constexpr int kPictureTypeIndex = 4;
    // The equipment and picture the toggles give the unit when they are on.
    static constexpr int kSampleEquipmentId = 1234;
    static constexpr int kSamplePictureId = 1234;
    static constexpr int kSampleCardId = 50615;
    static constexpr const char* kTapWord = "Nice Tap!!";

    ENGINE_CREATE_FUNC(QOXTestUnitIcon)

    QOXTestUnitIcon() = default;
    ~QOXTestUnitIcon() override;

    bool init() override;
    // Builds the screen on the first entering only.
    void onEnter() override;

    // The icon observer: the page's own kind of icon, the tap word and the flash length.
    QOXUnitIcon* unitIconToCreation() override;
    void tappedIcon(QOXUnitIcon* icon) override;
    float getDurationOfBottomInfoAnimation() override;
    // The sort panel observer; the filter choice means nothing here.
    void sortTypeChosen(QOXUnitSortPanel* panel, QOXUnitSortCondition* sortCondition,
                        QOXUnitFilterCondition* filterCondition) override;
    void sortTypeCancel(QOXUnitSortPanel* panel) override;

    virtual QOXUnit* getUnit() const { return _unit.get(); }
    virtual void setUnit(QOXUnit* unit) { _unit = unit; }
    virtual QOXUnitIcon* getUnitIcon() const { return _unitIcon.get(); }
    virtual void setUnitIcon(QOXUnitIcon* icon) { _unitIcon = icon; }
    virtual const QOXUnitSortCondition& getSortCondition() const { return _sortCondition; }
    // Copies the condition's values.
    virtual void setSortCondition(const QOXUnitSortCondition& condition);
    virtual int getCurrentTypeIndex() const { return _currentTypeIndex; }
    virtual void setCurrentTypeIndex(int index) { _currentTypeIndex = index; }

    // The made-up unit: "parameter", its owned part, and "MASTER", its master record, every value
    // as text.
    static engine::Dictionary* createDummyUnitData();

    void initUnit();
    // A new owned unit from the master record and the owned part, in place of the old one.
    void initUnit(engine::Dictionary* master, engine::Dictionary* owned);
    // The new icon shows the unit in place of the old one, at 80 % of the page's height.
    void initIcon(QOXUnit* unit, QOXUnitIcon* icon);
    void initMenus();
    // The icon shows the unit with the sort text of the page's sort condition.
    void updateUI();
    void updateUnitIconAnimation(float dt);
    void showSortPanel();
    void actionOfMenuItem(engine::Ref* sender);

    // The sort panel of the UI test pages: in a close-on-tap layer as large as the page, centred,
    // with the default sort buttons and the condition, the observer hearing the choice. Null when
    // there is no scene or the panel cannot be made.
    static QOXUnitSortPanel* openSortPanel(KWScene* scene, const engine::Size& pageSize,
                                           QOXUnitSortPanelObserver* observer, const QOXUnitSortCondition& condition);

    std::string getDumpClassName() const override { return "QOXTestUnitIcon"; }

private:
    void changeType(int entry);

    engine::RefPtr<QOXUnit> _unit;
    engine::RefPtr<QOXUnitIcon> _unitIcon;
    QOXUnitSortCondition _sortCondition;
    int _currentTypeIndex = 0;
    bool _built = false;
};
