#include "Debug/Page/Test/QOXTestPageTop.h"

QOXTestPageTop::~QOXTestPageTop() = default;
