/*
 * Gives the plugin the standard components as its registry.
 */
#include "componentsplugin.h"
#include "standardcomponents.h"

ComponentRegistry designedComponents()
{
    return standardComponents();
}
