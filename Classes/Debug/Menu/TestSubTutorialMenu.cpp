/*
 * Plays sub-tutorials by following native links instead of changing pages by number. A row holds a
 * link format whose id picks the sub-tutorial; openSubTutorial lets linkOf complete it and gives
 * the result to a QOXURLTransition.
 */
#include "Debug/Menu/TestSubTutorialMenu.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/PageMenu/QOXPageCreator.h"

namespace Debug {

std::span<const TestSubTutorialMenu::Row> TestSubTutorialMenu::rows()
{
    static constexpr Row kRows[] = {
        {55, "パーティ編成", [](TestSubTutorialMenu& menu) { menu.openSubTutorial("native://page/%s/?id=party"); }},
        {56, "進化 其の一", [](TestSubTutorialMenu& menu) { menu.openSubTutorial("native://page/%s/?id=evo1"); }},
        {57, "進化 其の二", [](TestSubTutorialMenu& menu) { menu.openSubTutorial("native://page/%s/?id=evo2"); }},
        {58, "強化 其の一", [](TestSubTutorialMenu& menu) { menu.openSubTutorial("native://page/%s/?id=mix1"); }},
        {59, "強化 其の二", [](TestSubTutorialMenu& menu) { menu.openSubTutorial("native://page/%s/?id=mix2"); }},
    };
    return kRows;
}

std::string TestSubTutorialMenu::linkOf(const std::string& format)
{
    std::string link = format;
    if (const std::size_t at = link.find("%s"); at != std::string::npos) {
        link.replace(at, 2, QOXPageCreator::getPageKey(kPlayerPageId));
    }
    return link;
}

void TestSubTutorialMenu::openSubTutorial(const std::string& format)
{
    // Without a transition object the tap does nothing.
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(linkOf(format));
    }
}

} // namespace Debug
