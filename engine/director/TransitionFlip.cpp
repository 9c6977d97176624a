#include "engine/director/TransitionFlip.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/DumpText.h"

#include <cmath>
#include <functional>
#include <utility>

namespace engine {

namespace {

// Hands the flip the progress of its turn, frame by frame.
class CardTurn : public ActionInterval {
public:
    using Turn = std::function<void(float progress)>;

    static CardTurn* create(float duration, Turn turn) { return createWithInit<CardTurn>(duration, std::move(turn)); }
    CardTurn() = default;
    bool init(float duration, Turn turn)
    {
        _turn = std::move(turn);
        return initWithDuration(duration);
    }

    CardTurn* clone() const override { return create(_duration, _turn); }
    void update(float t) override { _turn(t); }

private:
    Turn _turn;
};

} // namespace

TransitionFlip* TransitionFlip::create(float duration, Scene* scene, Orientation orientation)
{
    return createWithInit<TransitionFlip>(duration, scene, orientation);
}

bool TransitionFlip::init(float duration, Scene* scene, Orientation orientation)
{
    _orientation = orientation;
    return initWithDuration(duration, scene);
}

bool TransitionFlip::isAboutHorizontalAxis() const
{
    return _orientation == Orientation::UpOver || _orientation == Orientation::DownOver;
}

std::string TransitionFlip::getDumpExtra() const
{
    return " turn=" + DumpText::number(_turnAngle);
}

void TransitionFlip::startTransition()
{
    turnTo(0.0f);
    // On the transition itself, so the turn is posed before the transition's end puts both
    // scenes back to rest in the same frame.
    runAction(CardTurn::create(_duration, [this](float progress) { turnTo(progress); }));
}

void TransitionFlip::turnTo(float progress)
{
    bool upOrLeft = _orientation == Orientation::UpOver || _orientation == Orientation::LeftOver;
    _turnAngle = (upOrLeft ? 180.0f : -180.0f) * progress;
    // Seen from the front, the turned card keeps its length along the axis and shrinks across it
    // by the cosine of the turn; past edge-on its back, the incoming scene, faces the viewer.
    float across = std::fabs(std::cos(degreesToRadians(_turnAngle)));
    bool backShown = progress >= 0.5f;
    Scene* shown = backShown ? _inScene : _outScene;
    Scene* hidden = backShown ? _outScene : _inScene;
    shown->setVisible(true);
    hidden->setVisible(false);
    if (isAboutHorizontalAxis()) {
        shown->setScale(1.0f, across);
        hidden->setScale(1.0f, 0.0f);
    } else {
        shown->setScale(across, 1.0f);
        hidden->setScale(0.0f, 1.0f);
    }
}

} // namespace engine
