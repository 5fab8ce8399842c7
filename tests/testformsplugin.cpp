#include "componentsplugin.h"
#include "standardcomponents.h"
#include "testforms.h"

// The components of a program of the tests' own, which Designer shows beside the standard ones.
ComponentRegistry designedComponents()
{
    ComponentRegistry components = standardComponents();
    components.add<TPressButton>();
    components.add<TBareLabel>();
    return components;
}
