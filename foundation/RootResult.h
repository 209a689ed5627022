// The outcome of a root solver: a status and, when it converged, the root.
// Callers map a failure to their own message and code; no root solver of
// the suite reports failure through a value that could be a root.
#pragma once

namespace kx {

enum class TRootStatus {
    Converged,      // Value is the root
    NoConvergence,  // the step limit was reached without it
    Failed,         // the function failed at a point of the search
    NoBracket       // the ends do not enclose the target
};

struct TRootResult {
    TRootStatus Status;
    double Value;  // the root when Converged, else 0

    bool Converged() const noexcept { return Status == TRootStatus::Converged; }
    static TRootResult Root(double x) noexcept { return {TRootStatus::Converged, x}; }
    static TRootResult Failure(TRootStatus s) noexcept { return {s, 0.0}; }
};

}  // namespace kx
