#include "Debug/Page/Test/QOXTestHeaderFooter.h"

QOXTestHeaderFooter::~QOXTestHeaderFooter() = default;
