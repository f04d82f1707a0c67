// A behaviour that stands for one operation by name, such as a button bound to
// "movetonext". The scenario driver finds buttons through it (selector op:NAME); the
// interface module's button implements it.
#pragma once

#include <string>

namespace cs {

class OperationBound {
public:
    virtual ~OperationBound() = default;
    // The operation a press on this element calls.
    virtual const std::string& BoundOperation() const = 0;
};

}  // namespace cs
