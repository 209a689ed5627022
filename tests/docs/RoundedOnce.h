// A figure a page prints for a call: the call's double rounded once to the
// digits the figure shows, judged in exact rationals.
#pragma once

#include "ExactFigure.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <string>

namespace kx::test {

inline ::testing::AssertionResult RoundedOnce(double Value, const std::string& Printed)
{
    if (RoundsTo(mpq_class(Value), Printed)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Printed << " is not " << std::setprecision(17) << Value
                                         << " rounded once";
}

}  // namespace kx::test
