#include "D1SolverUnit.h"

#include "KX_Utils.h"
#include "MathUtils.h"
#include "RootResult.h"

#include <cmath>

namespace kx {

namespace {

struct Bracket {
    double a, ya, b, yb;
};

// One pass over the bracket.  Returns true with root set when a residual is
// exactly zero.
bool SolverPass(TD2Function& F, double X1, double Y, Bracket& k, double& root)
{
    auto residual = [&](double x) { return Checked(F(X1, x)) - Y; };
    double m = (k.a + k.b) / 2;
    double ym = residual(m);
    if (ym == 0) {
        root = m;
        return true;
    }

    const double a = k.a, b = k.b, ya = k.ya, yb = k.yb;
    double q, s;
    if (ya != ym && yb != ym) {
        // Inverse quadratic through (a, ya), (b, yb), (m, ym), and the slope
        // dx/dy of that polynomial at y = 0.
        const double dab = (ya - yb), dam = (ya - ym), dbm = (yb - ym);
        q = Divide(a * yb * ym, dab * dam) + Divide(b * ya * ym, -dab * dbm)
            + Divide(m * ya * yb, dam * dbm);
        s = -Divide(a * (yb + ym), dab * dam) - Divide(b * (ya + ym), -dab * dbm)
            - Divide(m * (ya + yb), dam * dbm);
    } else {
        q = b - Divide((b - a) * yb, yb - ya);
        s = Divide(b - a, yb - ya);
    }

    double yq = residual(q);
    if (a <= q && q <= b && yq == 0) {
        root = q;
        return true;
    }
    if (q < a || q > b) {
        if (ym * yb < 0) {
            k.a = m;
            k.ya = ym;
        } else {
            k.b = m;
            k.yb = ym;
        }
        return false;
    }

    const double n = q - 2 * s * yq;
    if (a < n && n < b) {
        const double yn = residual(n);
        if (yn == 0) {
            root = n;
            return true;
        }
        // The pair (q, n) is taken only when it at least halves the bracket:
        // on a steep function both can sit next to the old ends, and the
        // bracket would then never shrink.  The steps below always halve it.
        if (yq * yn < 0 && std::fabs(n - q) <= 0.5 * (b - a)) {
            if (n < q) k = {n, yn, q, yq};
            else k = {q, yq, n, yn};
            return false;
        }
    }

    if (q < m) {
        ExchangeDoubles(m, q);
        ExchangeDoubles(ym, yq);
    }
    if (k.ya * ym < 0) {
        k.b = m;
        k.yb = ym;
    }
    if (ym * yq < 0) {
        k = {m, ym, q, yq};
    }
    if (yq * k.yb < 0) {
        k.a = q;
        k.ya = yq;
    }
    return false;
}

// The passes over a bracket whose ends enclose the root, until it is no
// wider than Tol: the root, or no convergence within the pass limit.
TRootResult IterateBracket(TD2Function& F, double X1, double Y, Bracket k, double Tol)
{
    std::int32_t pass = 0;
    while (std::fabs(k.b - k.a) > Tol && pass <= D2SolverMaxIterations) {
        ++pass;
        double root;
        if (SolverPass(F, X1, Y, k, root)) return TRootResult::Root(root);
    }
    if (pass > D2SolverMaxIterations) return TRootResult::Failure(TRootStatus::NoConvergence);
    return TRootResult::Root(std::fabs(k.ya) < std::fabs(k.yb) ? k.a : k.b);
}

void Fail(std::int32_t code, const char* text, std::string& ErrorMsg, std::int32_t MaxLen,
          std::int32_t& ErrorCode)
{
    ErrorCode = code;
    ErrorMsg = text;
    CutMessage(ErrorMsg, MaxLen);
}

}  // namespace

double KX_D2Solver(TD2Function F, double X1, double Y, double XA, double XB,
                   double FA, double FB, double Tol,
                   std::string& ErrorMsg, std::int32_t MaxLen, std::int32_t& ErrorCode)
{
    ErrorCode = 0;
    ErrorMsg.clear();
    try {
        if (XA > XB) {
            ExchangeDoubles(XA, XB);
            ExchangeDoubles(FA, FB);
        }
        if (FA == 0 && FB == 0) {
            FA = Checked(F(X1, XA));
            FB = Checked(F(X1, XB));
        }
        Bracket k{XA, FA - Y, XB, FB - Y};
        if (k.ya * k.yb > 0) {
            Fail(103, "KX_D2Solver; No root possible", ErrorMsg, MaxLen, ErrorCode);
            return 0;
        }
        if (XA == XB) {
            Fail(104, "KX_D2Solver; No interval specified", ErrorMsg, MaxLen, ErrorCode);
            return 0;
        }
        const TRootResult r = IterateBracket(F, X1, Y, k, Tol);
        if (r.Converged()) return r.Value;
        Fail(26, "KX_D2Solver; No Convergence", ErrorMsg, MaxLen, ErrorCode);
        return 0;
    } catch (...) {
        Fail(1, "KX_D2Solver; Unknown Error", ErrorMsg, MaxLen, ErrorCode);
        return 0;
    }
}

}  // namespace kx
