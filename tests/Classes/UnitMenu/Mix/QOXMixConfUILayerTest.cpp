/*
 * Feeds hand-built JSON replies to the mix confirmation screen and checks what it then shows:
 * numbers, button visibility, material icons, the base card or its skeleton, and campaign banners.
 * A test takes a fresh layer from screen(), which hangs it in the scene, and, where it needs a
 * reply, builds one with replyWith(), wraps it with sourceOf() and hands it to update(). Taps run
 * the other way, from button handlers and the inner panel through the layer to the observer, where
 * a recorder lists them in order. Tests that loop over cases remove the layer after a case, so the
 * next one starts from the plain layout.
 */
#include "UnitMenu/Mix/QOXMixConfUILayer.h"

#include "Classes/UnitMenu/Mix/MixConfStage.h"

#include "QOX/Unit/QOXMotionPlayerUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "Resource/MotionResources.h"
#include "UnitMenu/List/ActionSynchronizer.h"
#include "UnitMenu/Mix/QOXMixConfUILayerObserver.h"
#include "UnitMenu/Mix/QOXUnitIconMixInfo.h"

#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each callback appends one short word to a single list, so one vector comparison checks which
// calls came, how often and in what order. The words are shorter than the method names:
// jumpToBreakthroughNone() is recorded as "breakthrough".
class RecordingConfObserver : public QOXMixConfUILayerObserver {
public:
    void tappedOfBaseUnit() override { calls.push_back("base"); }
    void tappedOfMateUnit() override { calls.push_back("mate"); }
    void tappedOfBack() override { calls.push_back("back"); }
    void tappedOfDecision() override { calls.push_back("decision"); }
    void jumpToBreakthroughNone() override { calls.push_back("breakthrough"); }
    void tappedOfEvo() override { calls.push_back("evo"); }
    void tappedOfSLvButton() override { calls.push_back("slv"); }
    std::vector<std::string> calls;
};

// A confirmation reply: a level-10 "Water Archer" as base (or the master card given), the material
// units (member card ids from 9000000001 up), the counted pieces and whatever else the case adds.
std::string replyWith(int units, int pieces, const std::string& more = "", int baseCardId = 102)
{
    // Unit i gets the id 9000000001 + i and card 101 when i is even, 102 when odd. Three units
    // therefore carry cards 101, 102, 101, and tests can work out an icon's expected card from its
    // index.
    std::string mates;
    for (int i = 0; i < units; ++i) {
        mates += (i > 0 ? "," : "") + std::string(R"({"t_member_card_id": ")") + std::to_string(9000000001LL + i) +
                 R"(", "m_card_id": ")" + (i % 2 == 0 ? "101" : "102") + R"(", "lv": "5"})";
    }
    // Pieces alternate between 501 and 502 and are listed one entry per piece, so four pieces give
    // 501, 502, 501, 502. They share no ids with the unit cards, which lets a test tell the two
    // kinds of icon apart.
    std::string mixMates;
    for (int i = 0; i < pieces; ++i) {
        mixMates += (i > 0 ? "," : "") + std::string(i % 2 == 0 ? "501" : "502");
    }
    // The text in more goes in after the mix_mates array and before the closing brace, so it has
    // to begin with a comma and must not close the object itself. An empty string leaves a
    // complete reply without the optional keys.
    return R"({"obtain_exp": 1234567, "need_coin": 8500, "base_after_lv": 14, "base_after_lv_max": 20,
               "exp_per": 40, "after_exp_per": 90,
               "base": {"t_member_card_id": "5000000002", "m_card_id": ")" +
           std::to_string(baseCardId) + R"(", "lv": "10", "skill_lv": "2"},
               "mates": [)" +
           mates + R"(], "mix_mates": [)" + mixMates + "]" + more + "}";
}

class QOXMixConfUILayerTest : public MixConfStage {
protected:
    QOXMixConfUILayer* screen()
    {
        QOXMixConfUILayer* layer = QOXMixConfUILayer::createFromCcbi();
        // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so
        // cannot be used in a function that returns one. Callers repeat the null check with
        // ASSERT_NE before they touch the layer.
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr) {
            scene->addChild(layer);
        }
        return layer;
    }
    // The icons put into the material row, in the order they were put there.
    static std::vector<QOXUnitIcon*> mateIcons(QOXMixConfUILayer* layer)
    {
        std::vector<QOXUnitIcon*> icons;
        for (engine::Node* child : layer->getUnitMateNode()->getChildren()) {
            // Children of other types are skipped, so the result holds icons alone and its index 0
            // answers to place 1.
            if (auto* icon = dynamic_cast<QOXUnitIcon*>(child)) {
                icons.push_back(icon);
            }
        }
        return icons;
    }
};

TEST_F(QOXMixConfUILayerTest, TheLayoutBindsEveryMemberAndThePanelReportsToTheLayer)
{
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer->getUnitBaseParamLayer(), nullptr);
    EXPECT_EQ(layer->getUnitBaseParamLayer()->getObserver(), layer);
    EXPECT_NE(layer->getUnitMateNode(), nullptr);
    EXPECT_NE(layer->getBaseUnitNode(), nullptr);
    EXPECT_NE(layer->getBaseUnitSprite(), nullptr);
    EXPECT_NE(layer->getExpLabel(), nullptr);
    EXPECT_NE(layer->getCoinLabel(), nullptr);
    EXPECT_NE(layer->getCampaignNode(), nullptr);
    EXPECT_NE(layer->getLimitBreakButton(), nullptr);
    EXPECT_NE(layer->getEvoButton(), nullptr);
    EXPECT_NE(layer->getBaseButton(), nullptr);
    // Places are counted from 1 to kMatePlaceCount. The two checks after the loop pin the edges: 0
    // and 11 give null and not a neighbouring place.
    for (int place = 1; place <= QOXMixConfUILayer::kMatePlaceCount; ++place) {
        EXPECT_NE(layer->getMateUnitNode(place), nullptr) << place;
    }
    EXPECT_EQ(layer->getMateUnitNode(0), nullptr);
    EXPECT_EQ(layer->getMateUnitNode(11), nullptr);
    // The later size tests build on this height: the card scales and the skeleton rates are worked
    // out from 220.
    EXPECT_FLOAT_EQ(layer->getSpaceOfBaseUnit(), 220.0f);
    // Building the layout must log nothing. The message looks at the first log line only when
    // there is one, since front() on an empty vector is undefined.
    EXPECT_EQ(logCount(), 0u) << (logLines().empty() ? "" : logLines().front());
}

TEST_F(QOXMixConfUILayerTest, TheReadOutsAndTheButtonsTheReplyAllows)
{
    struct Case {
        const char* more;
        bool evo, limitBreak;
    };
    const Case cases[] = {
        {"", false, false}, {R"(, "can_evo": true)", true, false}, {R"(, "limit_break_integration": 1)", false, true}};
    // The base reply has neither key, so both buttons start hidden in the first case. The other
    // two cases switch on one button and check that the other stays hidden.
    for (const Case& c : cases) {
        QOXMixConfUILayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        // The source is a temporary that lives to the end of this statement, which keeps the raw
        // pointer valid for the whole of update().
        layer->update(sourceOf(replyWith(1, 0, c.more)).get());
        EXPECT_EQ(layer->getExpLabel()->getString(), "1,234,567");
        EXPECT_EQ(layer->getCoinLabel()->getString(), "8,500");
        EXPECT_EQ(layer->getEvoButton()->isVisible(), c.evo) << c.more;
        EXPECT_EQ(layer->getLimitBreakButton()->isVisible(), c.limitBreak) << c.more;
        layer->removeFromParent();
    }
}

TEST_F(QOXMixConfUILayerTest, MaterialUnitsThenPiecesFillThePlacesAndNothingPastTheTenth)
{
    struct Case {
        int units, pieces, filled;
    };
    const Case cases[] = {{3, 2, 5}, {0, 4, 4}, {8, 4, 10}, {12, 1, 10}, {0, 0, 0}};
    // The cases cover the cut at ten places. With 8 units and 4 pieces, two pieces still fit; with
    // 12 units and 1 piece, ten units fill the row and the piece gets no place.
    for (const Case& c : cases) {
        QOXMixConfUILayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        layer->update(sourceOf(replyWith(c.units, c.pieces)).get());
        const std::vector<QOXUnitIcon*> icons = mateIcons(layer);
        // Fatal on purpose: the checks below index icons up to c.filled, and a shorter list would
        // be read past its end.
        ASSERT_EQ(static_cast<int>(icons.size()), c.filled) << c.units << "+" << c.pieces;
        EXPECT_EQ(layer->getFilledMatePlaceCount(), c.filled);
        for (int place = 1; place <= QOXMixConfUILayer::kMatePlaceCount; ++place) {
            engine::Sprite* sprite = layer->getMateUnitNode(place);
            // The place sprite gives way to the icon put at its position, so it stays visible only
            // for places after the last filled one. With 3 units and 2 pieces, places 1 to 5 are
            // hidden and 6 to 10 shown.
            EXPECT_EQ(sprite->isVisible(), place > c.filled) << "place " << place;
            if (place <= c.filled) {
                EXPECT_EQ(icons[static_cast<std::size_t>(place - 1)]->getPosition(), sprite->getPosition());
            }
        }
        // Units come first, then one icon a piece.
        for (int i = 0; i < c.filled; ++i) {
            // The alternation starts again at the first piece, hence i - c.units. For 8 units and
            // 4 pieces, index 7 is card 102, index 8 is piece 501 and index 9 is piece 502.
            const int expected = i < c.units ? (i % 2 == 0 ? 101 : 102) : ((i - c.units) % 2 == 0 ? 501 : 502);
            EXPECT_EQ(icons[static_cast<std::size_t>(i)]->getDisplayUnitId(), expected) << i;
        }
        layer->removeFromParent();
    }
}

TEST_F(QOXMixConfUILayerTest, AMaterialOfTheSameSkillCarriesTheSkillMark)
{
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    // same_skills names materials by member card id. 9000000002 is the second unit replyWith()
    // makes, so the mark belongs at index 1; index 3 is the piece.
    layer->update(sourceOf(replyWith(3, 1, R"(, "same_skills": ["9000000002"])")).get());
    const std::vector<QOXUnitIcon*> icons = mateIcons(layer);
    ASSERT_EQ(icons.size(), 4u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* info = dynamic_cast<QOXUnitIconMixInfo*>(icons[i]->getCustomInfo());
        // Icons without a shared skill get no info node at all, rather than one with a hidden
        // mark.
        if (i != 1) {
            EXPECT_EQ(info, nullptr) << i;
            continue;
        }
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getLocalZOrder(), QOXMixConfUILayer::kMixInfoZOrder);
        engine::Node* mark = info->getChildByTag(QOXUnitIconMixInfo::kTagSkillMark);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
    }
}

TEST_F(QOXMixConfUILayerTest, TheCardPictureIsScaledIntoTheFreeHeightWithinItsLimits)
{
    struct Case {
        int cardId;
        float height, scale;
    };
    // The free height is 220: a 1000-high card would be 0.22, a 200-high one 1.1.
    const Case cases[] = {{901, 1000.0f, 0.38f}, {902, 200.0f, 0.54f}, {903, 500.0f, 0.44f}};
    // The scale is 220 divided by the picture's height, held between 0.38 and 0.54. The 500-high
    // card gives 220 / 500 = 0.44, which lies inside the limits and is used as it is; the other
    // two cases hit the lower and the upper limit.
    for (const Case& c : cases) {
        QOXMixConfUILayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        layer->update(sourceOf(replyWith(1, 0, "", c.cardId)).get());
        // The content size is the unscaled picture height. The scale sits on the node around the
        // sprite and not on the sprite's own size.
        EXPECT_FLOAT_EQ(layer->getBaseUnitSprite()->getContentSize().height, c.height) << c.cardId;
        EXPECT_FLOAT_EQ(layer->getBaseUnitNode()->getScale(), c.scale) << c.cardId;
        EXPECT_TRUE(layer->getBaseUnitSprite()->isVisible());
        const std::string path = "phtml/sp/image/card/char/" + std::to_string(c.cardId) + ".png";
        EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(path), nullptr)
            << "the sprite alone keeps the card";
        EXPECT_NE(layer->getBaseUnitSprite()->getTexture(), nullptr);
        layer->removeFromParent();
    }
}

TEST_F(QOXMixConfUILayerTest, AMissingCardPictureLeavesTheFrameAndSaysSo)
{
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    // No picture loads for card 999, so the scale stays 1 and the sprite keeps the layout's height
    // of 400.
    layer->update(sourceOf(replyWith(1, 0, "", 999)).get());
    EXPECT_TRUE(logged("phtml/sp/image/card/char/999.png"));
    EXPECT_FLOAT_EQ(layer->getBaseUnitNode()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getBaseUnitSprite()->getContentSize().height, 400.0f);
}

TEST_F(QOXMixConfUILayerTest, TheSkeletonTakesTheCardsPlaceSizedByTheFreeHeightUpToOneAndAHalf)
{
    struct Case {
        float baseSize, space, rate;
    };
    const Case cases[] = {{2.0f, 120.0f, 1.5f},
                          {1.0f, 120.0f, 0.8f},
                          {0.5f, 220.0f, 0.5f * 220.0f / 120.0f * 0.8f},
                          {1.25f, 220.0f, 1.5f}};
    // The expected rate is base_size * space / 120 * 0.8, capped at 1.5. For 2.0 in 120 that is
    // 1.6, cut to 1.5; for 0.5 in 220 it is about 0.733; for 1.25 in 220 it is about 1.83, cut
    // again.
    for (const Case& c : cases) {
        QOXMixConfUILayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        // The panel lower down leaves less height between it and the material row.
        QOXMixUnitLayer* panel = layer->getUnitBaseParamLayer();
        // Lowering the panel by the difference sets the free height: for a space of 120 it moves
        // down by 100. This has to happen before update(), which sizes the skeleton from that
        // height.
        panel->setPositionY(panel->getPositionY() - (220.0f - c.space));
        ASSERT_FLOAT_EQ(layer->getSpaceOfBaseUnit(), c.space);
        const std::string more = R"(, "is_spine": true, "base_size": )" + std::to_string(c.baseSize);
        engine::RefPtr<QOXMixConfDataSource> source = sourceOf(replyWith(1, 0, more, 10011));
        // The same reply is applied twice so that a skeleton left over from the first update would
        // show up in the count below.
        layer->update(source.get());
        layer->update(source.get());
        engine::Sprite* sprite = layer->getBaseUnitSprite();
        engine::Node* parent = sprite->getParent();
        int spines = 0;
        for (engine::Node* child : parent->getChildren()) {
            // Counted by hand because getChildByTag() returns a single match and would hide a
            // second skeleton.
            spines += child->getTag() == QOXMixConfUILayer::kSpineTag ? 1 : 0;
        }
        EXPECT_EQ(spines, 1) << "a later reply replaces the skeleton";
        auto* spine = dynamic_cast<QOXMotionPlayerUnit*>(parent->getChildByTag(QOXMixConfUILayer::kSpineTag));
        ASSERT_NE(spine, nullptr);
        EXPECT_NEAR(spine->getSizeRate(), c.rate, 1e-4) << c.baseSize << " in " << c.space;
        EXPECT_NEAR(spine->getScaleX(), c.rate, 1e-4);
        EXPECT_EQ(spine->getPosition(), engine::Vec2(sprite->getPositionX(), sprite->getPositionY() + 20.0f));
        EXPECT_EQ(spine->getAnchorPoint(), sprite->getAnchorPoint());
        ASSERT_NE(spine->getMotion(), nullptr);
        EXPECT_EQ(spine->getMotion()->getID(), 2);
        EXPECT_TRUE(spine->getMotion()->getLoop());
        EXPECT_FLOAT_EQ(spine->getMotion()->getSkeletonTimeScale(), 0.8f);
        EXPECT_NE(spine->getSkeletonNode(), nullptr) << "the sample skeleton plays";
        EXPECT_FALSE(sprite->isVisible());
        // The skeleton carries the size in its own scale, so the surrounding node must stay at 1
        // or the size would be applied twice. The button is scaled against the 400-high frame
        // instead: a space of 120 gives 0.3.
        EXPECT_FLOAT_EQ(layer->getBaseUnitNode()->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getBaseButton()->getScale(), c.space / 400.0f);
        layer->removeFromParent();
    }
}

TEST_F(QOXMixConfUILayerTest, LeavingTheScreenDropsTheSkeletonDataNoOtherScreenKeeps)
{
    MotionResources* motions = ResourcesManager::sharedManager()->getMotionResources();
    ASSERT_NE(motions, nullptr);
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    layer->update(sourceOf(replyWith(1, 0, R"(, "is_spine": true, "base_size": 1)", 10011)).get());
    // The data has to be present first; otherwise the null check after removal would pass without
    // proving anything.
    ASSERT_NE(motions->getSpineDataByMasterId(10011), nullptr);
    EXPECT_EQ(motions->getMasterIdByCharacterNumber(1), 10011);
    layer->removeFromParent();
    EXPECT_EQ(motions->getSpineDataByMasterId(10011), nullptr);
}

TEST_F(QOXMixConfUILayerTest, CampaignBannersLineUpLeftwardsFromTheNodesOrigin)
{
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    // A plain child stands in the node beforehand, to show that update() clears what was there
    // before it adds banners.
    layer->getCampaignNode()->addChild(engine::Node::create());
    layer->update(sourceOf(replyWith(1, 0,
                                     R"(, "campaigns": ["phtml/img/qox/unitmix/campaign_exp.png",
                                         "phtml/img/qox/unitmix/campaign_none.png",
                                         "phtml/img/qox/unitmix/campaign_coin.png"])"))
                      .get());
    const std::vector<engine::Node*>& banners = layer->getCampaignNode()->getChildren();
    ASSERT_EQ(banners.size(), 2u) << "earlier children go, a missing picture is left out";
    struct Span {
        float left, right;
    };
    // The first banner is 100 wide and ends at the origin. After a gap of 4 the second, 80 wide,
    // runs from -104 to -184. The missing picture between them in the reply takes up neither width
    // nor gap.
    const Span spans[] = {{-100.0f, 0.0f}, {-184.0f, -104.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(banners[i]->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
        const engine::Rect box = banners[i]->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), spans[i].left) << i;
        EXPECT_FLOAT_EQ(box.getMaxX(), spans[i].right) << i;
    }
    EXPECT_TRUE(logged("campaign_none.png"));
}

TEST_F(QOXMixConfUILayerTest, EveryButtonAndThePanelsTapsGoToTheObserver)
{
    QOXMixConfUILayer* layer = screen();
    ASSERT_NE(layer, nullptr);
    const char* selectors[] = {"actionOfBackButton",     "actionOfDecisionButton",   "actionOfBaseButton",
                               "actionOfMaterialButton", "actionOfLimitBreakButton", "actionOfEvoButton"};
    // This first round runs before an observer is set: the handlers and the two panel callbacks
    // must cope with having nobody to tell.
    for (const char* selector : selectors) {
        layer->onResolveControlSelector(layer, selector)(nullptr, 0);
    }
    layer->tappedOfUnit(nullptr);
    layer->tappedOfSLvButton();
    RecordingConfObserver observer;
    layer->setObserver(&observer);
    for (const char* selector : selectors) {
        engine::ControlHandler handler = layer->onResolveControlSelector(layer, selector);
        ASSERT_TRUE(handler) << selector;
        handler(nullptr, 0);
    }
    // These two go the longer way: the panel reports to the layer, its observer, and the layer
    // passes the call on. A tap on the panel's icon therefore arrives as "base", the same word as
    // the base button, which is why "base" appears twice in the expected list.
    layer->getUnitBaseParamLayer()->tappedIcon(nullptr);
    layer->getUnitBaseParamLayer()->actionOfSLvButton(nullptr);
    EXPECT_EQ(observer.calls,
              (std::vector<std::string>{"back", "decision", "base", "mate", "breakthrough", "evo", "base", "slv"}));
    EXPECT_FALSE(layer->onResolveControlSelector(layer, "actionOfOther"));
    // The selector name alone is not enough: a known name with a null target gives an empty
    // handler, and so does the same name asked for as a menu item.
    EXPECT_FALSE(layer->onResolveControlSelector(nullptr, "actionOfBackButton"));
    EXPECT_FALSE(layer->onResolveMenuItemSelector(layer, "actionOfBackButton"));
    // Nothing is checked afterwards; the point is that a null source returns without a crash.
    layer->update(nullptr);
}

} // namespace
