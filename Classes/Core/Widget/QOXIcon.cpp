#include "Core/Widget/QOXIcon.h"

QOXIcon::~QOXIcon() = default;
