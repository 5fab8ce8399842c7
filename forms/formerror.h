#pragma once

#include <stdexcept>

// A form that cannot be built from its description.
class FormError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
