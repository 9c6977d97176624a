/*
 * Defines the row class's destructor outside its header.
 */
#include "Core/Widget/CustomTableViewCell.h"

CustomTableViewCell::~CustomTableViewCell() = default;
