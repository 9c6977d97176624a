#include "Speak/Direction/SpeakLayer.h"

SpeakLayer::~SpeakLayer() = default;
