/*
 * Defines the abstract base's virtual destructor out of line.
 */
#include "Core/Widget/KWLabelAction.h"

KWLabelAction::~KWLabelAction() = default;
