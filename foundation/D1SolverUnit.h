// Bracketing root solver for f(x1, x) = y in x, with x1 held fixed: inverse
// quadratic interpolation with bisection and an overshooting Newton step.
#pragma once

#include <cstdint>
#include <string>

namespace kx {

inline constexpr std::int32_t D2SolverMaxIterations = 100;

// A method of an object with two Double arguments, the first held fixed and
// the second varied.  Non-owning and cheap to copy.
class TD2Function {
public:
    template <auto Method, class Object>
    static TD2Function Bind(Object& object) noexcept
    {
        return TD2Function(&object, [](void* o, double x1, double x2) -> double {
            return (static_cast<Object*>(o)->*Method)(x1, x2);
        });
    }

    // Any callable that outlives the solve.
    template <class Callable>
    static TD2Function FromCallable(Callable& callable) noexcept
    {
        return TD2Function(&callable, [](void* o, double x1, double x2) -> double {
            return (*static_cast<Callable*>(o))(x1, x2);
        });
    }

    double operator()(double x1, double x2) const { return fn_(object_, x1, x2); }

private:
    using Thunk = double (*)(void*, double, double);
    TD2Function(void* object, Thunk fn) noexcept : object_(object), fn_(fn) {}
    void* object_;
    Thunk fn_;
};

// Finds x between XA and XB with F(X1, x) = Y.  FA, FB are F at the ends when
// the caller knows them; the pair 0, 0 asks the solver to evaluate them.  Tol
// is the absolute width of the final bracket.  Returns 0 with ErrorCode 103
// (no sign change), 104 (no interval), 26 (no convergence) or 1 (a fault in
// F or the arithmetic) and the matching "KX_D2Solver; ..." message.
double KX_D2Solver(TD2Function F, double X1, double Y, double XA, double XB,
                   double FA, double FB, double Tol,
                   std::string& ErrorMsg, std::int32_t MaxLen, std::int32_t& ErrorCode);

}  // namespace kx
