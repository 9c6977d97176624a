/*
 * Gives the icon row class its out-of-line destructor.
 */
#include "Core/Widget/QOXIconTableCell.h"

QOXIconTableCell::~QOXIconTableCell() = default;
