/*
 * Builds a line through createWithInit, which receives the id as its argument.
 */
#include "QOX/Unit/QOXUnitMate.h"

QOXUnitMate* QOXUnitMate::create(int id)
{
    return engine::createWithInit<QOXUnitMate>(id);
}
