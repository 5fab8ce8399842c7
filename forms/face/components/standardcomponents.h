#pragma once

#include "componentregistry.h"

/// A registry of the standard components: the label TLabel, the push button TButton, the bitmap
/// button TBitBtn and the string grid TStringGrid. A program adds its own controls to it.
ComponentRegistry standardComponents();
