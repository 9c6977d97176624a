/*
 * Destroying the result releases neither the node nor the manager.
 */
#include "Core/Layout/KWCCBNodeData.h"

KWCCBNodeData::~KWCCBNodeData() = default;
