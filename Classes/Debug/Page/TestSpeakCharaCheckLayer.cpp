#include "Debug/Page/TestSpeakCharaCheckLayer.h"

TestSpeakCharaCheckLayer::~TestSpeakCharaCheckLayer() = default;
