// A one-dimensional table of (x, y) pairs with linear, quadratic, cubic and
// full Lagrange interpolation, optionally extrapolating.
//
// Every interpolation sorts the table by x in place first, so a table must
// not be shared between threads.  Failures are reported by result 0,
// ErrorMsg (Caller followed by a fixed text, cut to 255 and then to MaxLen)
// and ErrorCode: 124 identical x values, 125 x outside the table without
// extrapolation, 1 any arithmetic failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

inline constexpr std::int32_t tblIdenticalXValues = 124;
inline constexpr std::int32_t tblNoExtrapolation = 125;

struct TxyDataPair {
    double x = 0.0;
    double y = 0.0;
};

class TD1Table {
public:
    void Empty() noexcept { pairs_.clear(); }
    void AddxyDataPair(double x, double y) { pairs_.push_back({x, y}); }
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(pairs_.size()); }

    // Ascending x, stable: pairs with equal x keep their order.
    void xSort() noexcept;

    // x or y of the pair at the zero-based Index; 0 outside the table.
    double Getx(std::int32_t Index) const noexcept;
    double Gety(std::int32_t Index) const noexcept;
    // The largest x; 0 for an empty table.
    double GetMaxx() const noexcept;

    // True, with ErrorMsg and ErrorCode 124 set, at the first pair whose x
    // equals the x before it in the current order; otherwise nothing changes.
    bool IdenticalXValues(std::string_view Caller, std::string& ErrorMsg, std::int32_t MaxLen,
                          std::int32_t& ErrorCode) const;

    double LinearInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                               std::int32_t MaxLen, std::int32_t& ErrorCode);
    double QuadraticInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                                  std::int32_t MaxLen, std::int32_t& ErrorCode);
    double CubicInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                              std::int32_t MaxLen, std::int32_t& ErrorCode);
    double LagrangeInterpolation(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                                 std::int32_t MaxLen, std::int32_t& ErrorCode);

private:
    // Sorts, checks for duplicate x values and for x outside the table.
    // False with the message set when the interpolation must stop.
    bool Prepare(bool Extrapolate, std::string_view Caller, double x, std::string& ErrorMsg,
                 std::int32_t MaxLen, std::int32_t& ErrorCode);
    // The Lagrange polynomial through the Count pairs from First on, at x.
    double LagrangeThrough(std::size_t First, std::size_t Count, double x) const;
    // Runs Body with the table's failure convention: an arithmetic fault
    // gives 0 and code 1.
    template <class Body>
    double Guarded(std::string_view Caller, std::string& ErrorMsg, std::int32_t MaxLen,
                   std::int32_t& ErrorCode, Body&& body);

    std::vector<TxyDataPair> pairs_;
};

}  // namespace kx
