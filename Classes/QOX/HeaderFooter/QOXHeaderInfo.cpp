/*
 * Turns a reply's header dictionary into the fields the header bar draws and marks the moment they
 * were read. Creating the object makes the time measurer and setParameter starts it, so the
 * countdown can add the time passed since then to the stored values. The debug build can also make
 * a random sample dictionary for the same reader.
 */
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "Core/Json/DataConverter.h"
#include "Core/Url/QOXURLConverter.h"

#if DH_DEBUG_TOOLS
#include "engine/base/ValueObjects.h"
#include "engine/platform/Random.h"
#endif

QOXHeaderInfo::~QOXHeaderInfo() = default;

bool QOXHeaderInfo::init()
{
    _timeMeasurer = TimeMeasurer::create();
    return true;
}

// Each call overwrites all the fields it reads: a missing key gives 0 or an empty text, not the
// value of an earlier reply.
void QOXHeaderInfo::setParameter(engine::Dictionary* header)
{
    if (!header) {
        return;
    }
    auto number = [header](const char* key) { return DataConverter::toInt(header->objectForKey(key), 0); };
    auto text = [header](const char* key) { return DataConverter::toString(header->objectForKey(key), ""); };
    setLevel(number("lv"));
    setExpPercent(number("exp_per"));
    setActMax(number("act_max"));
    setActNow(number("act_now"));
    setActPercent(number("act_per"));
    setActRecoveryTime(number("act_rt"));
    setActElapsed(number("act_elap"));
    setCoin(number("coin"));
    setPoint(number("point"));
    setMana(number("mana"));
    setExpRest(text("exp_rest"));
    setActRest(text("act_rest"));
    setName(text("name"));
    setBgPath(QOXURLConverter::pathInPhtml(header->objectForKey("bg")));
    setButtonPath(QOXURLConverter::pathInPhtml(header->objectForKey("button")));
    // Restarting belongs with storing the new stamina and elapsed seconds: the countdown adds the
    // measured time to them, so an older start would credit recovery twice.
    if (TimeMeasurer* measurer = getTimeMeasurer()) {
        measurer->startByCurrent();
    }
}

#if DH_DEBUG_TOOLS
engine::Dictionary* QOXHeaderInfo::getDummySource()
{
    // A whole number in [low, high], drawn from a fraction in [0, 1).
    auto pick = [](int low, int high) {
        // The + 1 makes the upper end reachable: for 0 to 100, a fraction of 0.995 gives 100.49,
        // cut to 100.
        return low + static_cast<int>(engine::Random::drand48() * static_cast<double>(high - low + 1));
    };
    auto* source = engine::Dictionary::create();
    auto put = [source](const char* key, const std::string& value) {
        source->setObject(engine::String::create(value), key);
    };
    // Drawn first because it is also the upper limit for the current stamina below. The sample has
    // no recovery time, so it reads as 0 and the countdown shows no rest text.
    const int actMax = pick(10, 299);
    put("lv", std::to_string(pick(1, 299)));
    put("exp_per", std::to_string(pick(0, 100)));
    put("act_max", std::to_string(actMax));
    put("act_now", std::to_string(pick(0, actMax)));
    put("act_per", std::to_string(pick(0, 100)));
    put("exp_rest", "Next: 10");
    put("act_rest", "Left: 10sec");
    put("name", "Username");
    put("bg", "phtml/sp/image/com/header.png");
    put("button", "phtml/sp/image/com/header_obi.png");
    put("coin", std::to_string(pick(0, 9999999)));
    put("point", std::to_string(pick(0, 9999999)));
    put("mana", std::to_string(pick(0, 9999999)));
    put("admin_flg", std::to_string(pick(0, 1)));
    return source;
}
#endif
