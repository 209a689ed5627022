// Per-component data of the 58-component natural gas: molar mass, the
// compression factor of the pure gas at 0 °C (for volume fractions), the
// lumped group of the gas-phase equation, the carbon and hydrogen atoms, and
// the ideal-gas molar calorific values of ISO 6976.
#pragma once

#include "KX_NG_ISO1_Terms.h"
#include "KX_NG_ISO1_Types.h"

#include <array>
#include <cstddef>

namespace kx::ng {

// The universal gas constant of the natural-gas equations, kJ/(kmol K).
inline constexpr double NG_ISO1_GasConstant = 8.31451;

struct TNG_ISO1_Component {
    double MolarMass;  // kg/kmol
    double Z0;         // compression factor of the pure gas at 0 °C
    std::size_t Group; // zero-based lumped group (NG_ISO1L_Group)
    int CarbonAtoms;
    int HydrogenAtoms;
};

inline constexpr std::array<TNG_ISO1_Component, NG_ISO1_CompCount> NG_ISO1_Components = {{
    {16.043, 0.9976, gMethane, 1, 4},          // CH4
    {30.07, 0.99, gEthane, 2, 6},              // C2H6
    {44.097, 0.9789, gPropane, 3, 8},          // C3H8
    {58.123, 0.9572, gNButane, 4, 10},         // C4H10
    {58.123, 0.958, gIsobutane, 4, 10},        // 2mC4H10
    {72.15, 0.918, gNPentane, 5, 12},          // C5H12
    {72.15, 0.937, gIsopentane, 5, 12},        // 2mC5H12
    {72.15, 0.943, gNPentane, 5, 12},          // 22dimC5H12
    {86.177, 0.892, gNHexane, 6, 14},          // C6H14
    {86.177, 0.898, gNHexane, 6, 14},          // 2mC6H14
    {86.177, 0.898, gNHexane, 6, 14},          // 3mC6H14
    {86.177, 0.916, gNHexane, 6, 14},          // 22dimC6H14
    {86.177, 0.91, gNHexane, 6, 14},           // 23dimC6H14
    {100.204, 0.83, gNHeptane, 7, 16},         // C7H16
    {114.231, 0.742, gNOctane, 8, 18},         // C8H18
    {128.258, 0.613, gNNonane, 9, 20},         // C9H20
    {142.285, 0.434, gNDecane, 10, 22},        // C10H22
    {28.054, 0.9925, gEthane, 2, 4},           // C2H4
    {42.081, 0.981, gPropane, 3, 6},           // C3H6
    {56.108, 0.965, gNButane, 4, 8},           // 1C4H8
    {56.108, 0.961, gNButane, 4, 8},           // cisC4H8
    {56.108, 0.961, gNButane, 4, 8},           // trC4H8
    {56.108, 0.965, gNButane, 4, 8},           // 2mC4H8
    {70.134, 0.938, gNPentane, 5, 10},         // 1C5H10
    {40.065, 0.98, gPropane, 3, 4},            // C3H4
    {54.092, 0.955, gNButane, 4, 6},           // 12C4H6
    {54.092, 0.966, gNButane, 4, 6},           // 13C4H6
    {26.038, 0.991, gEthane, 2, 2},            // C2H2
    {70.134, 0.935, gNPentane, 5, 10},         // cyC5H10
    {84.161, 0.902, gNHexane, 6, 12},          // mcyC6H12
    {98.188, 0.841, gNHeptane, 7, 14},         // ecyC7H14
    {84.161, 0.897, gNHexane, 6, 12},          // cyC6H12
    {98.188, 0.855, gNHeptane, 7, 14},         // mcyC7H14
    {112.215, 0.77, gNOctane, 8, 16},          // ecyC8H16
    {78.114, 0.909, gNPentane, 6, 6},          // C6H6
    {92.141, 0.849, gNHexane, 7, 8},           // C7H8
    {106.167, 0.764, gNHeptane, 8, 10},        // eC8H10
    {106.167, 0.737, gNHeptane, 8, 10},        // dimC8H10
    {32.042, 0.773, gEthane, 1, 4},            // CH3OH
    {48.109, 0.972, gPropane, 1, 4},           // CH3SH
    {2.0159, 1.0006, gHydrogen, 0, 2},         // H2
    {18.0153, 0.93, gWater, 0, 2},             // H2O
    {34.082, 0.99, gHydrogenSulphide, 0, 2},   // H2S
    {17.0306, 0.985, gMethane, 0, 3},          // NH3
    {27.026, 0.887, gEthane, 1, 1},            // HCN
    {28.01, 0.9993, gCarbonMonoxide, 1, 0},    // CO
    {60.076, 0.985, gNButane, 1, 0},           // COS
    {76.143, 0.954, gNPentane, 1, 0},          // CS2
    {4.0026, 1.0005, gHelium, 0, 0},           // He
    {20.1797, 1.0005, gArgon, 0, 0},           // Ne
    {39.948, 0.999, gArgon, 0, 0},             // Ar
    {28.0135, 0.9995, gNitrogen, 0, 0},        // N2
    {31.9988, 0.999, gOxygen, 0, 0},           // O2
    {44.01, 0.9933, gCarbonDioxide, 1, 0},     // CO2
    {64.065, 0.976, gNButane, 0, 0},           // SO2
    {44.0129, 1.0, gCarbonDioxide, 0, 0},      // N2O
    {83.8, 1.0, gArgon, 0, 0},                 // Kr
    {131.29, 1.0, gArgon, 0, 0},               // Xe
}};

// The combustion reference temperatures of the calorific-value columns.
enum NG_ISO1_RefTemp : std::size_t { rt0C, rt15C, rt20C, rt25C, rt60F, NG_ISO1_RefTempCount };

struct TNG_ISO1_CalorificValues {
    // Ideal-gas molar calorific values, kJ/mol, by reference temperature.
    std::array<double, NG_ISO1_RefTempCount> Net;
    std::array<double, NG_ISO1_RefTempCount> Gross;
};

// Indexed like TKX_NG_ISO1_Comp; the inert components have no heating value.
extern const std::array<TNG_ISO1_CalorificValues, NG_ISO1_CompCount> NG_ISO1_CalorificValues;

// ---- ISO 20765-1 gas-phase equation --------------------------------------

// Characterisation of a lumped group: molar mass, energy E_i (K), size K_i,
// orientation G_i, quadrupole Q_i, high-temperature F_i, dipole S_i and
// association W_i.
struct TNG_ISO1_Characterisation {
    double M, E, K, G, Q, F, S, W;
};

// Ideal-gas heat capacity c_p0/R = B + C (D/T / sinh(D/T))^2
// + E (F/T / cosh(F/T))^2 + G (H/T / sinh(H/T))^2 + I (J/T / cosh(J/T))^2,
// with N1 and N2 fixing the reference state (h0 = 0 and s0 = 0 at
// 298.15 K and 101.325 kPa).
struct TNG_ISO1_IdealGas {
    double N1, N2, B, C, D, E, F, G, H, I, J;
};

extern const std::array<TNG_ISO1_Characterisation, NG_ISO1L_CompCount> NG_ISO1_Groups;
extern const std::array<TNG_ISO1_IdealGas, NG_ISO1L_CompCount> NG_ISO1_IdealGasCoefficients;
// A lower bound of each group's cv0/R = c_p0/R - 1 at every temperature:
// B - 1 with each negative hyperbolic term at its largest, where
// (y / sinh y)^2 <= 1 and (y / cosh y)^2 <= y0^2 - 1 with y0 tanh y0 = 1.
extern const std::array<double, NG_ISO1L_CompCount> NG_ISO1_IdealCvFloors;

// The binary tables and the composition-independent products built from
// them once at load.  Only entries [i][j] with i <= j are filled.
struct TNG_ISO1_PairTables {
    using Square = std::array<std::array<double, NG_ISO1L_CompCount>, NG_ISO1L_CompCount>;
    Square EStar, E, U, K, GStar, G;
    // The mixing rules sum x_i x_j times one row per pair i <= j:
    //  - w_ij a_n B*_nij E_ij^u_n (K_i K_j)^1.5 for n = 1..18, with w_ij = 1
    //    on the diagonal and 2 off it (B_n is their sum), in the order
    //    BOrder: first the NG_ISO1_BPlainTermCount terms without a
    //    quadrupole, high-temperature, dipole or association factor, at
    //    PairPlain;
    //  - 2 (U_ij^5 - 1)(E_i E_j)^2.5, 2 (K_ij^5 - 1)(K_i K_j)^2.5 and
    //    (G*_ij - 1)(G_i + G_j), the pair parts of U^5, K^5 and G, at
    //    PairU, PairK, PairG (0 on the diagonal);
    //  - the B terms with a pair factor at PairSpecial, which vanish except
    //    where Special[i][j] (pairs of carbon dioxide, hydrogen, water and
    //    hydrogen sulphide).
    // The first PairCommon entries, which every pair adds, are contiguous.
    static constexpr std::size_t PairPlain = 0;
    static constexpr std::size_t PairU = NG_ISO1_BPlainTermCount, PairK = PairU + 1, PairG = PairU + 2;
    static constexpr std::size_t PairCommon = 14;  // padded with a zero to whole pairs of doubles
    static constexpr std::size_t PairSpecial = PairCommon;
    static constexpr std::size_t PairSize = PairSpecial + NG_ISO1_BTermCount - NG_ISO1_BPlainTermCount;
    static_assert(PairG < PairCommon);
    using Row = std::array<double, PairSize>;
    // The row position of the m-th B term in the order BOrder.
    static constexpr std::size_t BPosition(std::size_t m)
    {
        return m < NG_ISO1_BPlainTermCount ? PairPlain + m : PairSpecial + (m - NG_ISO1_BPlainTermCount);
    }
    std::array<std::array<Row, NG_ISO1L_CompCount>, NG_ISO1L_CompCount> Pair;
    std::array<std::size_t, NG_ISO1_BTermCount> BOrder;
    std::array<std::array<bool, NG_ISO1L_CompCount>, NG_ISO1L_CompCount> Special;
    // Whether a group takes part in any pair with Special set: the special
    // terms need only the present groups that do.
    std::array<bool, NG_ISO1L_CompCount> InSpecialPair;
    // E_i^2.5 and K_i^2.5.
    std::array<double, NG_ISO1L_CompCount> E25, K25;
};

extern const TNG_ISO1_PairTables NG_ISO1_Pairs;


}  // namespace kx::ng
