#pragma once

#include "platform/core/Signal.h"

namespace kv {

/// An event that a template can bind to the actions of components, and that code can connect to. It carries one number:
/// a slider's value, a toggle's 0 or 1.
class Binding : public Signal<float> {
public:
    void operator()(float value = 0) const { Signal::operator()(value); }
};

}  // namespace kv
