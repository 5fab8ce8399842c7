/*
 * Registers the four controls in a function-local static on the first call; every call returns a
 * copy, which the caller can extend by itself.
 */
#include "standardcomponents.h"

#include "tbitbtn.h"
#include "tbutton.h"
#include "tlabel.h"
#include "tstringgrid.h"

ComponentRegistry standardComponents()
{
    // Checked once, as they are registered, and copied after.
    static const ComponentRegistry standard = [] {
        ComponentRegistry components;
        components.add<TLabel>();
        components.add<TButton>();
        components.add<TBitBtn>();
        components.add<TStringGrid>();
        return components;
    }();
    return standard;
}
