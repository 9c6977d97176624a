// Reading host scripts: what each line becomes, and the reason, with its line, for one that does not read.
#include "HostScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using host::ScriptStep;
using Kind = ScriptStep::Kind;

// One line of what a step holds, for comparing whole steps in one expectation.
std::string summary(const ScriptStep& step)
{
    // Times are printed as whole milliseconds, with the fraction cut off by the cast: a `within`
    // of 1.5 seconds reads " within 1500ms". A step whose line gave no `within` still prints one,
    // the parser's default, which the rows below expect as 10000ms.
    auto within = [&step] { return " within " + std::to_string(static_cast<int>(step.within * 1000)) + "ms"; };
    switch (step.kind) {
    case Kind::WaitSeconds:
        return "wait " + std::to_string(static_cast<int>(step.seconds * 1000)) + "ms";
    case Kind::WaitFrames:
        return "wait " + std::to_string(step.frames) + " frames";
    case Kind::Tap:
        // A tap on a point looks for nothing, so no waiting time is printed for it: "tap 10 -20.5"
        // stays bare, while a tap on tag=-1 ends in " within 10000ms".
        return "tap " + step.target.describe() + (step.target.isPoint ? "" : within());
    case Kind::Drag:
        // A drag shows two times: `seconds` is how long the finger moves, `within` how long its
        // ends are looked for. Both are printed even between two points, so "drag 1 2 to 3 4"
        // reads "in 250ms within 10000ms".
        return "drag " + step.target.describe() + " to " + step.to.describe() + " in " +
               std::to_string(static_cast<int>(step.seconds * 1000)) + "ms" + within();
    case Kind::Type:
        // Without an `into` target the text goes to whatever is being edited, and the summary
        // marks that with "(editing)". The brackets round the text make stray spaces or leftover
        // quotes visible in a failed comparison.
        return "type [" + step.text + "] into " + (step.into ? step.into->describe() : "(editing)") + within();
    case Kind::Key:
        return step.key == host::ScriptKey::Back ? "key back" : "key menu";
    case Kind::FollowText:
        return "follow text [" + step.text + "]" + within();
    case Kind::FollowHref:
        return "follow href [" + step.text + "]" + within();
    case Kind::Background:
        return "background";
    case Kind::Foreground:
        return "foreground";
    case Kind::OpenUrl:
        return "open [" + step.text + "]";
    case Kind::ExpectScene:
        return "expect scene " + std::to_string(step.sceneId) + within();
    case Kind::ExpectNode:
        return "expect node " + step.node.describe() + within();
    case Kind::ExpectPost: {
        std::string fields;
        // Fields are printed in the order the step holds them, and the ExpectPost row expects
        // my_alives, key, comb as on its line, so the order is checked too. A field with an empty
        // value still appears, as "comb []".
        for (const auto& [name, value] : step.fields) {
            fields += " " + name + " [" + value + "]";
        }
        return "expect post [" + step.text + "]" + fields + within();
    }
    case Kind::Serve:
        // The four words of a serve line are kept in `text` as one string joined by single spaces,
        // with the quotes round the type already removed.
        return "serve [" + step.text + "]";
    case Kind::RandomMiddle:
        return "random middle";
    case Kind::ShowScene:
        return "show scene " + std::to_string(step.sceneId);
    case Kind::ShowDebugPage:
        return "show debug page " + std::to_string(step.pageId);
    }
    // Reached when `kind` holds a value no case above handles. No row expects "?", so a new kind
    // without a case here fails its comparison instead of matching by accident.
    return "?";
}

// One accepted line: `name` becomes the suffix of the test's name, so it must be unique in the
// list and made of letters, digits or underscores, as GoogleTest demands. `step` is the text
// summary() must give for the parsed line.
struct ReadCase {
    const char* name;
    const char* line;
    std::string step;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

// The empty class ties the row type to its own suite. Accepted and refused lines need separate
// classes because a parameterised fixture has one parameter type.
class HostScriptReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(HostScriptReadTest, TheLineBecomesItsStep)
{
    std::string error;
    // The parser gives an empty optional on failure and puts the reason in `error`, which is why
    // the assertion below prints it.
    auto steps = host::parseHostScript(GetParam().line, error);
    ASSERT_TRUE(steps.has_value()) << error;
    // One line must give exactly one step. This has to be an ASSERT, because front() on an empty
    // vector below would be undefined behaviour.
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ(summary(steps->front()), GetParam().step);
}

// The rows also fix the defaults, 10 seconds for `within` and 0.25 seconds for a drag, and show
// that "within 0s" is kept as 0 and not replaced by the default. A node is described in a fixed
// order whatever the line's order: `timeline="step_3_loop" tag=2` comes back as "tag=2
// timeline=step_3_loop".
INSTANTIATE_TEST_SUITE_P(
    Steps, HostScriptReadTest,
    testing::Values(
        ReadCase{"WaitSeconds", "wait 1.5s", "wait 1500ms"}, ReadCase{"WaitFrames", "wait 30 frames", "wait 30 frames"},
        ReadCase{"WaitOneFrame", "  wait 1 frame  ", "wait 1 frames"},
        ReadCase{"TapPoint", "tap 10 -20.5", "tap 10 -20.5"},
        ReadCase{"TapNode", "tap\tclass=ControlButton text=\"Start game\" within 3s",
                 "tap class=ControlButton text=\"Start game\" within 3000ms"},
        ReadCase{"TapNegativeTag", "tap tag=-1", "tap tag=-1 within 10000ms"},
        ReadCase{"DragPointToNode", "drag 0 0 to tag=7 in 0.5s", "drag 0 0 to tag=7 in 500ms within 10000ms"},
        ReadCase{"DragDefaultTime", "drag 1 2 to 3 4", "drag 1 2 to 3 4 in 250ms within 10000ms"},
        ReadCase{"TypeInto", "type \"hello world\" into class=EditBox tag=2 within 1s",
                 "type [hello world] into class=EditBox tag=2 within 1000ms"},
        ReadCase{"TypeBare", "type 12345", "type [12345] into (editing) within 10000ms"},
        ReadCase{"KeyBack", "key back", "key back"}, ReadCase{"KeyMenu", "key menu", "key menu"},
        ReadCase{"FollowText", "follow text=\"Chapter 1: The \\\"Hollow\\\" \\\\ Dusk\"",
                 "follow text [Chapter 1: The \"Hollow\" \\ Dusk] within 10000ms"},
        ReadCase{"FollowHref", "follow href=native://story/a%2Fb?x=1 within 2s",
                 "follow href [native://story/a%2Fb?x=1] within 2000ms"},
        ReadCase{"Background", "background", "background"}, ReadCase{"Foreground", "foreground", "foreground"},
        ReadCase{"OpenUrl", "open \"duskhollow://open?redirect=mypage/index\"",
                 "open [duskhollow://open?redirect=mypage/index]"},
        ReadCase{"ExpectScene", "expect scene 4 within 0s", "expect scene 4 within 0ms"},
        ReadCase{"ExpectNodeTextWithEquals", "expect node text=\"a=b\"", "expect node text=\"a=b\" within 10000ms"},
        ReadCase{"ExpectNodeTimeline", "expect node class=BattleTutoInfoLayer timeline=step_1_loop within 20s",
                 "expect node class=BattleTutoInfoLayer timeline=step_1_loop within 20000ms"},
        ReadCase{"TapTimelineFirst", "tap timeline=\"step_3_loop\" tag=2",
                 "tap tag=2 timeline=step_3_loop within 10000ms"},
        ReadCase{"ExpectPost", "expect post battleend/start my_alives=111 key=\"a b=c\" comb= within 5s",
                 "expect post [battleend/start] my_alives [111] key [a b=c] comb [] within 5000ms"},
        ReadCase{"ExpectPostCamelCaseField", "expect post mycardj/lock cardId=3000000042 within 5s",
                 "expect post [mycardj/lock] cardId [3000000042] within 5000ms"},
        ReadCase{"Serve", "serve POST battle/start api/battle_road_start.json \"text/html; charset=utf-8\"",
                 "serve [POST battle/start api/battle_road_start.json text/html; charset=utf-8]"},
        ReadCase{"RandomMiddle", "random middle", "random middle"},
        ReadCase{"ShowScene", "show scene 23", "show scene 23"},
        ReadCase{"ShowDebugPage", "show\tdebug page 14 ", "show debug page 14"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    const char* line;
    std::string error; // after "line 1: "
};

// The same hook as for ReadCase: a failed row is shown by its name, and the overload is picked by
// the parameter's type.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostScriptRefusedTest : public testing::TestWithParam<RefusedCase> {};

// The whole message is compared, not a part of it, so rewording a reason in the parser, or adding
// a step or a node key to the lists it prints, means changing the rows here as well.
TEST_P(HostScriptRefusedTest, TheLineIsRefusedWithItsReason)
{
    std::string error;
    EXPECT_FALSE(host::parseHostScript(GetParam().line, error).has_value());
    EXPECT_EQ(error, "line 1: " + GetParam().error);
}

// Limits are tested just past their edge: 86401s is refused because 86400 is the longest wait, and
// 0 is refused for seconds, frames and scene numbers. "1e3s" is refused too, so seconds are plain
// decimals. Most reasons end by quoting the first word that did not fit. In "a\x01z" the z is no
// hexadecimal digit, so the escape ends before it and the line holds a real control character.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostScriptRefusedTest,
    testing::Values(
        RefusedCase{"UnknownStep", "tapp 1 2",
                    "unknown step \"tapp\" (steps: wait, tap, drag, type, key, follow, background, foreground, "
                    "open, expect, serve, random, show)"},
        RefusedCase{"WaitNothing", "wait", "wait needs seconds (wait 2s) or frames (wait 30 frames)"},
        RefusedCase{"WaitZero", "wait 0s", "wait needs seconds such as 2s or 0.5s (above 0 to 86400), not \"0s\""},
        RefusedCase{"WaitExponent", "wait 1e3s",
                    "wait needs seconds such as 2s or 0.5s (above 0 to 86400), not \"1e3s\""},
        RefusedCase{"WaitTooLong", "wait 86401s",
                    "wait needs seconds such as 2s or 0.5s (above 0 to 86400), not \"86401s\""},
        RefusedCase{"WaitUnitApart", "wait 2 s", "wait needs seconds (wait 2s) or frames (wait 30 frames), not \"s\""},
        RefusedCase{"WaitZeroFrames", "wait 0 frames", "wait needs a whole number from 1 to 100000000, not \"0\""},
        RefusedCase{"TapOneNumber", "tap 10", "tap needs a point as two numbers, X Y"},
        RefusedCase{"TapWord", "tap start",
                    "tap needs a point (X Y) or a node (class=NAME, tag=N, text=TEXT, timeline=NAME), not "
                    "\"start\""},
        RefusedCase{"TapUnknownKey", "tap colour=red",
                    "a node is found by class=, tag=, text= or timeline=, not colour="},
        RefusedCase{"TimelineTwice", "expect node timeline=a timeline=b",
                    "timeline= is given once, with a timeline's name"},
        RefusedCase{"TimelineEmpty", "tap timeline=\"\"", "timeline= is given once, with a timeline's name"},
        RefusedCase{"TapTagTwice", "tap tag=1 tag=2", "tag= is given once, with a whole number"},
        RefusedCase{"TapTagNotANumber", "tap tag=1.5", "tag= is given once, with a whole number"},
        RefusedCase{"TapEmptyClass", "tap class=", "class= is given once, with a class name"},
        RefusedCase{"TapPointWithin", "tap 1 2 within 2s",
                    "within is for steps that look for a node, a link, a scene or a request"},
        RefusedCase{"DragWithoutTo", "drag 1 2 3 4", "drag needs \"to\" and where the finger ends, not \"3\""},
        RefusedCase{"DragWithoutEnd", "drag 1 2 to",
                    "drag ... to needs a point (X Y) or a node (class=NAME, tag=N, text=TEXT, timeline=NAME)"},
        RefusedCase{"TypeNothing", "type", "type needs the text to type"},
        RefusedCase{"TypeEmpty", "type \"\"", "type needs the text to type, not \"\""},
        RefusedCase{"TypeIntoNothing", "type abc into",
                    "type ... into needs a node (class=NAME, tag=N, text=TEXT, timeline=NAME)"},
        RefusedCase{"KeyHome", "key home", "key needs back or menu, not \"home\""},
        RefusedCase{"FollowBare", "follow Quests", "follow needs text=TEXT or href=HREF of a link, not \"Quests\""},
        RefusedCase{"ExpectSceneWord", "expect scene four",
                    "expect scene needs a whole number from 1 to 2147483647, not \"four\""},
        RefusedCase{"ExpectWhat", "expect nodes", "expect needs scene N, node NODE or post PATH, not \"nodes\""},
        RefusedCase{"ExpectPostNoFields", "expect post battleend/start within 1s",
                    "expect post needs the fields to check, as NAME=VALUE, not \"within\""},
        RefusedCase{"ExpectPostLoginBlob", "expect post battleend/start result=1 ldata=x",
                    "expect post never checks ldata (the login blob)"},
        RefusedCase{"ExpectPostFieldTwice", "expect post a result=1 result=2", "expect post names result= once"},
        RefusedCase{"ServeWithoutType", "serve POST battle/start api/a.json",
                    "serve needs METHOD PATH FILE TYPE, as a line of the fixture manifest"},
        RefusedCase{"ServeWithin", "serve POST a api/a.json base64-json within 1s",
                    "within is for steps that look for a node, a link, a scene or a request"},
        RefusedCase{"RandomWhat", "random 0.5", "random needs middle, not \"0.5\""},
        RefusedCase{"ShowNothing", "show", "show needs scene N or debug page N"},
        RefusedCase{"ShowPage", "show page 14", "show needs scene N or debug page N, not \"page\""},
        RefusedCase{"ShowSceneNothing", "show scene", "show scene needs a whole number from 1 to 2147483647"},
        RefusedCase{"ShowSceneZero", "show scene 0", "show scene needs a whole number from 1 to 2147483647, not \"0\""},
        RefusedCase{"ShowDebugWithoutPage", "show debug 14", "show debug needs page N, not \"14\""},
        RefusedCase{"ShowDebugPageWord", "show debug page menu",
                    "show debug page needs a whole number from 1 to 2147483647, not \"menu\""},
        RefusedCase{"ShowSceneWithin", "show scene 3 within 1s",
                    "within is for steps that look for a node, a link, a scene or a request"},
        RefusedCase{"ShowTwoScenes", "show scene 3 4", "unexpected \"4\" after the step"},
        RefusedCase{"ExpectNodeNothing", "expect node",
                    "expect node needs a node (class=NAME, tag=N, text=TEXT, timeline=NAME)"},
        RefusedCase{"QuoteOpen", "tap text=\"a", "a quote is not closed"},
        RefusedCase{"QuoteThenMore", "tap text=\"a\"b", "a closing quote must end its word"},
        RefusedCase{"QuoteBadEscape", "tap text=\"a\\n\"", "inside quotes a backslash comes only before \" or \\"},
        RefusedCase{"QuoteInsideAWord", "tap text=ab\"c d\"", "a quote may only begin a word or the value after \"=\""},
        RefusedCase{"TrailingWord", "background now", "unexpected \"now\" after the step"},
        RefusedCase{"WithinTwice", "expect scene 3 within 1s within 2s", "unexpected \"within\" after the step"},
        RefusedCase{"ControlCharacter", "open a\x01z", "a control character in the line"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Comments and blank lines count as lines, so a reason names the line an editor shows.
TEST(HostScriptTest, StepsKeepTheirLineAndAFaultNamesItsLine)
{
    std::string error;
    auto steps = host::parseHostScript("# road\n\nexpect scene 1\r\n   # indented comment\nwait 2s\n", error);
    ASSERT_TRUE(steps.has_value()) << error;
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].line, 3);
    // The kept source has no trailing "\r", so a script saved with Windows line ends reports the
    // same text as any other.
    EXPECT_EQ((*steps)[0].source, "expect scene 1");
    EXPECT_EQ((*steps)[1].line, 5);

    EXPECT_FALSE(host::parseHostScript("# road\nexpect scene 1\n\nwiat 2s\nwait 1s", error).has_value());
    // rfind() with position 0 matches at the start alone, so this is a prefix test. The list of
    // known steps that follows in the message is already checked by the UnknownStep row.
    EXPECT_EQ(error.rfind("line 4: unknown step \"wiat\"", 0), 0u) << error;

}

// A script that plays nothing would pass without playing the road it was meant for.
TEST(HostScriptTest, AScriptWithoutStepsIsRefused)
{
    // Three ways to have no step: no text at all, nothing but a comment, and lines of spaces and
    // tabs.
    for (const char* text : {"", "\n# nothing\n", "   \n\t\n"}) {
        std::string error;
        EXPECT_FALSE(host::parseHostScript(text, error).has_value()) << text;
        // No single line is at fault here, so the reason carries no "line N: " prefix.
        EXPECT_EQ(error, "the script has no steps");
    }
}

// The bundled scripts tap where a player can: every point a tap or a drag names lies on the 640 x
// 960 screen the host shows (a headless run would take a point outside it without complaint).
TEST(HostScriptTest, EveryPointTheBundledScriptsTouchLiesOnTheScreen)
{
    const std::filesystem::path folder = std::filesystem::path(DH_SOURCE_DIR) / "host" / "scripts";
    // A node target passes at once, because its place is known only while the game runs. For
    // points the range is half open: x = 0 lies on the screen and x = 640 is the first column
    // outside it.
    auto onScreen = [](const host::ScriptTarget& target) {
        return !target.isPoint || (target.x >= 0.0f && target.x < 640.0f && target.y >= 0.0f && target.y < 960.0f);
    };
    // Counts the scripts read, so that the check after the loop can tell an empty folder from a
    // good one.
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Files with another extension are passed over, and the iterator does not enter
        // subfolders, so a script placed in one would not be checked here.
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++scripts;
        std::string error;
        auto steps = host::readHostScript(entry.path().string(), error);
        // The first script that does not read ends the test, since the loop below dereferences the
        // optional. The message gives its path and the parser's reason.
        ASSERT_TRUE(steps.has_value()) << entry.path() << ": " << error;
        for (const ScriptStep& step : *steps) {
            // These are the kinds whose target may be a point. A step added later that also takes
            // a point has to be added to this condition to be checked.
            if (step.kind == Kind::Tap || step.kind == Kind::Drag) {
                EXPECT_TRUE(onScreen(step.target)) << entry.path().filename() << " line " << step.line;
            }
            // A drag has a second place, where the finger ends, and it must lie on the screen just
            // as the start does.
            if (step.kind == Kind::Drag) {
                EXPECT_TRUE(onScreen(step.to)) << entry.path().filename() << " line " << step.line;
            }
        }
    }
    // Without this lower bound the test would pass on a folder with no scripts, having checked
    // nothing. More scripts may be added freely.
    EXPECT_GE(scripts, 4);
}

} // namespace
