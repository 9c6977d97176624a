/*
 * Supplies QOXUnitMate objects wherever a ContentsCreationAssigner is asked for contents.
 */
#include "QOX/Unit/QOXUnitMateCreation.h"

#include "QOX/Unit/QOXUnitMate.h"

Contents* QOXUnitMateCreation::contentsToCreation(int id)
{
    return QOXUnitMate::create(id);
}
