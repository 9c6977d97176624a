#pragma once

#include "Garden/Edit/GardenEditCategory.h"
#include "Garden/Edit/GardenEditData.h"
#include "Garden/Edit/GardenEditMenuIcon.h"

#include "engine/base/Ref.h"

#include <vector>

class GardenEditLayer;
class GardenEditLayerObserver;
class GardenEditorDataSource;

// What one editor category means: the icons its row shows and what a tap, a long tap and the back
// button do there. The editor makes a fresh one on every change of category and forwards its row's
// taps to it; the behaviour reads the editor's data and reports to the editor's observer.
class GardenEditCategoryBehavior : public engine::Ref {
public:
    using Parameters = std::vector<GardenEditMenuIcon::Parameter>;

    GardenEditCategoryBehavior() = default;
    ~GardenEditCategoryBehavior() override = default;

    // The behaviour of the category, autoreleased; the main one for a number it does not know.
    static GardenEditCategoryBehavior* createForCategory(GardenEditCategory category);

    virtual bool init() { return true; }

    virtual Parameters createMenuIconParams() = 0;
    virtual void onActiveted() {}
    virtual void onInactiveted() {}
    // The id and type are those of the tapped icon's record.
    virtual void tappedMenuIcon(int id, int type) = 0;
    virtual void longTappedMenuIcon(int /*id*/, int /*type*/) {}
    virtual void tappedBackButton() = 0;
    virtual GardenEditCategory getCategory() const = 0;

    // Not retained: the editor owns its behaviour.
    GardenEditLayer* getOwner() const { return _owner; }
    void setOwner(GardenEditLayer* owner) { _owner = owner; }

protected:
    // The owner's observer and data, each null without an owner.
    GardenEditLayerObserver* observer() const;
    GardenEditorDataSource* data() const;
    // Both an observer and data, which every reaction to an item needs.
    bool canReport() const { return observer() != nullptr && data() != nullptr; }
    // The owner's replaceMenuTable(Main); nothing without an owner.
    void returnToMain();
    // Shows the guest list of the type fresh: no history, first element, first rarity.
    void openGuestList(int type);
    // One entry per item of the kind, in list order; empty without data.
    Parameters itemParameters(GardenObjectType type) const;
    // A row entry for an item, with its title, price, bought and selected state.
    static GardenEditMenuIcon::Parameter itemParameter(const GardenEditData& item);

private:
    GardenEditLayer* _owner = nullptr;
};
