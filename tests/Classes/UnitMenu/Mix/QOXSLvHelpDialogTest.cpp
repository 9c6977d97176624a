/*
 * Builds the skill level help dialog from its layout, hands it a unit and a list of level records,
 * and reads the node tree back to see what a player would see. Fixture helpers make the unit and
 * the records, and readRow turns a row layer into a plain Row that is compared field by field. The
 * dialog grows and shifts its parts relative to where the layout put them, so the layout's numbers
 * are kept here as constants and the expected positions are worked out from them.
 */
#include "UnitMenu/Mix/QOXSLvHelpDialog.h"

#include "Classes/QOX/MenuFrameFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Mix/QOXSLvData.h"
#include "UnitMenu/Mix/QOXSLvLayer.h"

#include "engine/scene/BlendFunc.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dialog's layout: a 600 x 280 body whose skill node stands above its middle and whose
// button node sits at its bottom.
constexpr float kBodyHeight = 280.0f;
constexpr float kSkillNodeY = 162.0f;
constexpr float kMenuNodeY = 0.0f;
// A unit whose icon the sample pack holds.
constexpr int kIconCard = 100002;

// What a row shows, read back from its nodes.
struct Row {
    float y = 0;
    // Counts the sprites that use the background picture: 1 for a plain row, 2 when a highlight or
    // a dimming overlay lies on top.
    int backgrounds = 0;
    // Stays false when the overlay is there but its opacity is off, so a wrong opacity shows up as
    // a missing highlight. The dimmed flag works the same way.
    bool highlighted = false;
    bool dimmed = false;
    bool icon = false;
    std::vector<std::string> texts;
};

// Textures keep the path the search found.
bool pictureIs(engine::Sprite* sprite, const std::string& file)
{
    // The slash in front makes the whole file name match, so a longer name that merely ends the
    // same way does not count.
    return sprite->getTexture() != nullptr && sprite->getTexture()->getPath().ends_with("/" + file);
}

// Walks the direct children in order, so the texts come out in the order the labels were added and
// a comparison with a fixed list checks that order too.
Row readRow(QOXSLvLayer* layer)
{
    Row row;
    row.y = layer->getPosition().y;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            row.texts.push_back(label->getString());
            continue;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite == nullptr || sprite->getTexture() == nullptr) {
            continue;
        }
        if (!pictureIs(sprite, QOXSLvLayer::kBackgroundImage)) {
            // Whatever picture is not the background is taken for the unit's icon, and it counts
            // only at its exact scale and place. An icon drawn elsewhere therefore reads as no
            // icon.
            row.icon = sprite->getScaleX() == 0.6f && sprite->getPosition() == engine::Vec2(-272.0f, 0.0f);
            continue;
        }
        ++row.backgrounds;
        // This has to be an EXPECT, because ASSERT needs a function that returns void and this one
        // returns the row.
        EXPECT_FLOAT_EQ(sprite->getScaleX(), QOXSLvLayer::kBackgroundScaleX);
        // The overlays share the background's picture, so blending and colour tell them apart:
        // additive is the highlight, black the dimming. A sprite that is neither is the plain
        // background and is just counted.
        if (sprite->getBlendFunc() == engine::BlendFunc::ADDITIVE) {
            row.highlighted = sprite->getOpacity() == 120;
        } else if (sprite->getColor() == engine::Color3B::BLACK) {
            row.dimmed = sprite->getOpacity() == 50;
        }
    }
    return row;
}

class QOXSLvHelpDialogTest : public MenuFrameFixture {
protected:
    // The icon picture follows the master's card id and the row marks follow the skill level, so
    // these two values are set over whatever create(1) gave.
    static QOXUnit* unitAtSkillLevel(int level)
    {
        QOXUnit* unit = QOXUnit::create(1);
        unit->getMaster().m_card_id = kIconCard;
        unit->getParameter().skill_lv = level;
        return unit;
    }
    // The rate goes into the JSON text unescaped, so it must not hold quotes or backslashes.
    static engine::RefPtr<QOXSLvData> level(int level, const char* rate)
    {
        QOXSLvData* data = QOXSLvData::create();
        const std::string text = "{\"name\": \"Aqua Shot\", \"message\": \"Level " + std::to_string(level) +
                                 "\", \"rate\": \"" + rate + "\", \"level\": " + std::to_string(level) + "}";
        data->setupWithJson(KWJSON::createWithJSONString(text.c_str()));
        return data;
    }
    // Children of the skill node that are not row layers are passed over; the rest keep their
    // order, which the tests read as level order.
    std::vector<Row> rowsOf(QOXSLvHelpDialog* dialog)
    {
        std::vector<Row> rows;
        for (engine::Node* child : dialog->getSkillNode()->getChildren()) {
            if (auto* layer = dynamic_cast<QOXSLvLayer*>(child)) {
                rows.push_back(readRow(layer));
            }
        }
        return rows;
    }
    static engine::Node* menuNode(QOXSLvHelpDialog* dialog) { return dialog->getMenuNode(); }
};

TEST_F(QOXSLvHelpDialogTest, TheLayoutBindsEveryMember)
{
    QOXSLvHelpDialog* dialog = onPage(QOXSLvHelpDialog::createFromCcbi());
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getContainerNode(), nullptr);
    EXPECT_NE(dialog->getSkillNode(), nullptr);
    EXPECT_NE(dialog->getUnitSprite(), nullptr);
    EXPECT_NE(dialog->getSkillLevelLabel(), nullptr);
    EXPECT_NE(dialog->getBGFrame(), nullptr);
    EXPECT_NE(dialog->getBGColor(), nullptr);
    EXPECT_NE(menuNode(dialog), nullptr);
}

TEST_F(QOXSLvHelpDialogTest, RowsBelowTheUnitsLevelAreDimmedItsOwnHighlightedWithTheIcon)
{
    QOXSLvHelpDialog* dialog = onPage(QOXSLvHelpDialog::createFromCcbi());
    ASSERT_NE(dialog, nullptr);
    // Taken before the setup, which moves the container; the shift below is measured from here.
    const engine::Vec2 bodyAt = dialog->getContainerNode()->getPosition();
    dialog->setupSLvLayers(unitAtSkillLevel(2), {level(1, ""), level(2, "35%"), level(3, "10%")});

    const std::vector<Row> rows = rowsOf(dialog);
    // Stops the test on a wrong count, since the loop below indexes the expected rows by the same
    // i.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(dialog->getRowCount(), 3);
    struct Expected {
        float y;
        int backgrounds;
        bool highlighted, dimmed, icon;
        std::vector<std::string> texts;
    };
    // Rows are 61 apart with the first centre half a row down: -30.5, then -91.5, then -152.5.
    // With the unit at level 2, row 1 carries the dark overlay, row 2 the highlight and the icon,
    // and row 3 its background alone.
    const Expected expected[] = {
        {-30.5f, 2, false, true, false, {"Aqua Shot", "Level 1"}},
        {-91.5f, 2, true, false, true, {"Aqua Shot", "Level 2", "Success", "35%"}},
        {-152.5f, 1, false, false, false, {"Aqua Shot", "Level 3", "Success", "10%"}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(rows[i].y, expected[i].y);
        EXPECT_EQ(rows[i].backgrounds, expected[i].backgrounds);
        EXPECT_EQ(rows[i].highlighted, expected[i].highlighted);
        EXPECT_EQ(rows[i].dimmed, expected[i].dimmed);
        EXPECT_EQ(rows[i].icon, expected[i].icon);
        EXPECT_EQ(rows[i].texts, expected[i].texts);
    }

    // 183 taller around its middle: the skill node and the buttons part by that much.
    EXPECT_FLOAT_EQ(dialog->getContainerNode()->getContentSize().height, kBodyHeight + 183.0f);
    EXPECT_FLOAT_EQ(dialog->getBGFrame()->getPreferredSize().height, kBodyHeight + 183.0f);
    // Three rows of 61 make 183, and half of that is 91.5. The skill node goes up from 162 to
    // 253.5 and the button node down from 0 to -91.5.
    EXPECT_FLOAT_EQ(dialog->getContainerNode()->getPosition().y, bodyAt.y + 91.5f);
    EXPECT_FLOAT_EQ(dialog->getSkillNode()->getPosition().y, kSkillNodeY + 91.5f);
    EXPECT_FLOAT_EQ(menuNode(dialog)->getPosition().y, kMenuNodeY - 91.5f);
}

TEST_F(QOXSLvHelpDialogTest, RowTextsSitWhereTheirSideStarts)
{
    QOXSLvHelpDialog* dialog = onPage(QOXSLvHelpDialog::createFromCcbi());
    ASSERT_NE(dialog, nullptr);
    dialog->setupSLvLayers(unitAtSkillLevel(1), {level(1, "50%")});
    // One level was given, so the first child of the skill node is expected to be its row.
    auto* layer = dynamic_cast<QOXSLvLayer*>(dialog->getSkillNode()->getChildren().front());
    ASSERT_NE(layer, nullptr);
    std::vector<engine::Label*> labels;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 4u);
    struct Expected {
        engine::Vec2 position, anchor;
        float size;
        engine::Color3B color;
    };
    // In child order: name, message, the success caption and the rate. The first three are
    // anchored at their left edge, so they grow to the right from x; the rate is anchored at its
    // right edge, so a longer one grows leftwards from 212.
    const Expected expected[] = {
        {{-216, 12}, {0, 0.5f}, 20, engine::Color3B::WHITE},
        {{-216, -14}, {0, 0.5f}, 18, engine::Color3B(255, 237, 210)},
        {{75, 12}, {0, 0.5f}, 20, engine::Color3B(255, 225, 0)},
        {{212, 12}, {1, 0.5f}, 20, engine::Color3B(255, 225, 0)},
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE("label " + labels[i]->getString());
        EXPECT_EQ(labels[i]->getPosition(), expected[i].position);
        EXPECT_EQ(labels[i]->getAnchorPoint(), expected[i].anchor);
        EXPECT_FLOAT_EQ(labels[i]->getTTFConfig().fontSize, expected[i].size);
        EXPECT_EQ(labels[i]->getTTFConfig().fontFilePath, QOXSLvLayer::kFont);
        EXPECT_EQ(labels[i]->getColor(), expected[i].color);
    }
}

TEST_F(QOXSLvHelpDialogTest, WithoutLevelsTheDialogKeepsItsHeightAndShowsTheUnit)
{
    QOXSLvHelpDialog* dialog = onPage(QOXSLvHelpDialog::createFromCcbi());
    ASSERT_NE(dialog, nullptr);
    dialog->setupSLvLayers(unitAtSkillLevel(4), {});
    EXPECT_EQ(dialog->getRowCount(), 0);
    // No rows means nothing to make room for, so both values equal the layout's. The level text
    // and the picture come from the unit and are filled in all the same.
    EXPECT_FLOAT_EQ(dialog->getContainerNode()->getContentSize().height, kBodyHeight);
    EXPECT_FLOAT_EQ(dialog->getSkillNode()->getPosition().y, kSkillNodeY);
    EXPECT_EQ(dialog->getSkillLevelLabel()->getString(), "LSLv.4");
    EXPECT_TRUE(pictureIs(dialog->getUnitSprite(), "phtml/sp/image/card/ss/" + std::to_string(kIconCard) + ".png"));
}

} // namespace
