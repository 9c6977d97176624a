#include "Garden/View/GardenActionDependenceParameter.h"

void GardenActionDependenceParameter::setupParameter(GardenObjectParameter* parameter)
{
    // The caller's parameter is the whole point of this action.
    (void)parameter;
}
