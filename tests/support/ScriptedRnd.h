// The game's random source replaced while the object lives: it hands out a
// script of numbers, then `rest`, and counts what was drawn.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Basic.h"

namespace testsupport {

class ScriptedRnd {
public:
    ScriptedRnd() { vb::SetRndHook([this] { return Next(); }); }
    ~ScriptedRnd() { vb::SetRndHook({}); }
    ScriptedRnd(const ScriptedRnd&) = delete;
    ScriptedRnd& operator=(const ScriptedRnd&) = delete;

    // Starts the script again: `values`, then `rest`; nothing drawn yet.
    void Script(std::vector<float> values, float rest = 0.5f) {
        values_ = std::move(values);
        rest_ = rest;
        drawn_ = 0;
    }
    size_t Drawn() const { return drawn_; }

private:
    float Next() { return drawn_ < values_.size() ? values_[drawn_++] : (++drawn_, rest_); }
    std::vector<float> values_;
    float rest_ = 0.5f;
    size_t drawn_ = 0;
};

}  // namespace testsupport
