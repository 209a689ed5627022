/*
 * Holds the numeric tables for the gas calculations and derives two further tables from them while
 * the library loads. Calorific values are kept for the 58 components, net before gross, and the
 * components that do not burn have empty rows, which read as zero. The remaining tables cover 21
 * groups and share one row order. The ideal-gas coefficients yield a lower bound for each heat
 * capacity; the group parameters and the sparse pair lists are combined into NG_ISO1_Pairs, so
 * that the powers and roots per pair are taken once. Source tables have to stand above whatever is
 * built from them.
 */
#include "KX_NG_ISO1_Constants.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kx::ng {

// Net and gross values at 0 °C, 15 °C, 20 °C, 25 °C and 60 °F.
const std::array<TNG_ISO1_CalorificValues, NG_ISO1_CompCount> NG_ISO1_CalorificValues = {{
    {{802.82, 802.69, 802.65, 802.6, 802.69}, {892.97, 891.56, 891.09, 890.63, 891.51}}, // "CH4"
    {{1429.12, 1428.84, 1428.74, 1428.64, 1428.83}, {1564.34, 1562.14, 1561.41, 1560.69, 1562.06}}, // "C2H6"
    {{2043.71, 2043.37, 2043.23, 2043.11, 2043.35}, {2224.01, 2221.1, 2220.13, 2219.17, 2220.99}}, // "C3H8"
    {{2658.45, 2657.6, 2657.45, 2657.32, 2657.58}, {2883.82, 2879.76, 2878.57, 2877.4, 2879.63}}, // "C4H10"
    {{2648.83, 2648.42, 2648.26, 2648.12, 2648.4}, {2874.2, 2870.58, 2869.38, 2868.2, 2870.45}}, // "2mC4H10"
    {{3272.45, 3272, 3271.83, 3271.67, 3271.98}, {3542.89, 3538.6, 3537.17, 3535.77, 3538.44}}, // "C5H12"
    {{3265.54, 3265.08, 3264.89, 3264.73, 3265.06}, {3535.98, 3531.68, 3530.24, 3528.83, 3531.52}}, // "2mC5H12"
    {{3251.28, 3250.83, 3250.67, 3250.51, 3250.81}, {3521.72, 3517.43, 3516.01, 3514.61, 3517.27}}, // "22dimC5H12"
    {{3887.71, 3887.21, 3887.01, 3886.84, 3887.19}, {4203.23, 4198.24, 4196.58, 4194.95, 4198.06}}, // "C6H14"
    {{3880.09, 3879.59, 3879.38, 3879.21, 3879.57}, {4195.61, 4190.62, 4188.95, 4187.32, 4190.43}}, // "2mC6H14"
    {{3882.72, 3882.19, 3881.97, 3881.79, 3882.17}, {4198.24, 4193.22, 4191.54, 4189.9, 4193.03}}, // "3mC6H14"
    {{3870.32, 3869.8, 3869.59, 3869.41, 3869.78}, {4185.84, 4180.83, 4179.15, 4177.52, 4180.64}}, // "22dimC6H14"
    {{3878.11, 3877.57, 3877.36, 3877.17, 3877.55}, {4193.63, 4188.6, 4186.93, 4185.28, 4188.41}}, // "23dimC6H14"
    {{4502.28, 4501.72, 4501.49, 4501.3, 4501.69}, {4862.87, 4857.18, 4855.29, 4853.43, 4856.97}}, // "C7H16"
    {{5116.73, 5116.11, 5115.87, 5115.66, 5116.08}, {5522.4, 5516.01, 5513.88, 5511.8, 5515.77}}, // "C8H18"
    {{5732.17, 5731.49, 5731.22, 5730.99, 5731.46}, {6182.91, 6175.82, 6173.46, 6171.15, 6175.56}}, // "C9H20"
    {{6346.88, 6346.14, 6345.85, 6345.59, 6346.11}, {6842.69, 6834.9, 6832.31, 6829.77, 6834.61}}, // "C10H22"
    {{1323.36, 1323.24, 1323.2, 1323.15, 1323.24}, {1413.51, 1412.11, 1411.65, 1411.18, 1412.06}}, // "C2H4"
    {{1926.35, 1926.13, 1926.05, 1925.97, 1926.12}, {2061.57, 2059.43, 2058.72, 2058.02, 2059.35}}, // "C3H6"
    {{2541.25, 2540.97, 2540.86, 2540.76, 2540.96}, {2721.55, 2718.7, 2717.75, 2716.82, 2718.59}}, // "1C4H8"
    {{2534.6, 2534.2, 2534.1, 2533.9, 2534.2}, {2714.9, 2711.9, 2711, 2710, 2711.8}}, // "cisC4H8"
    {{2530.8, 2530.5, 2530.5, 2530.3, 2530.5}, {2711.1, 2708.3, 2707.4, 2706.4, 2708.2}}, // "trC4H8"
    {{2524.5, 2524.3, 2524.2, 2524.1, 2524.3}, {2704.8, 2702, 2701.1, 2700.2, 2701.9}}, // "2mC4H8"
    {{3155.92, 3155.59, 3155.45, 3155.34, 3155.57}, {3381.29, 3377.75, 3376.57, 3375.42, 3377.62}}, // "1C5H10"
    {{1855.1, 1855.09, 1855.08, 1855.08, 1855.09}, {1945.25, 1943.96, 1943.53, 1943.11, 1943.91}}, // "C3H4"
    {{2461.91, 2461.82, 2461.78, 2461.74, 2461.82}, {2597.13, 2595.12, 2594.45, 2593.79, 2595.05}}, // "12C4H6"
    {{2408.91, 2408.8, 2408.76, 2408.72, 2408.8}, {2544.13, 2542.1, 2541.43, 2540.77, 2542.03}}, // "13C4H6"
    {{1256.79, 1256.94, 1256.98, 1257.03, 1256.94}, {1301.86, 1301.37, 1301.21, 1301.05, 1301.35}}, // "C2H2"
    {{3100.77, 3100.03, 3099.76, 3099.51, 3100}, {3326.14, 3322.19, 3320.88, 3319.59, 3322.04}}, // "cyC5H10"
    {{3706.6, 3705.86, 3705.59, 3705.34, 3705.83}, {3977.04, 3972.46, 3970.93, 3969.44, 3972.29}}, // "mcyC6H12"
    {{4321.75, 4320.92, 4320.63, 4320.36, 4320.89}, {4637.27, 4631.95, 4630.19, 4628.47, 4631.75}}, // "ecyC7H14"
    {{3690.23, 3689.42, 3689.13, 3688.86, 3689.39}, {3960.67, 3956.02, 3954.47, 3952.96, 3955.85}}, // "cyC6H12"
    {{4293.82, 4293.06, 4292.78, 4292.53, 4293.03}, {4609.34, 4604.09, 4602.35, 4600.64, 4603.9}}, // "mcyC7H14"
    {{4912.29, 4911.49, 4911.19, 4910.92, 4911.46}, {5272.88, 5266.95, 5264.98, 5263.05, 5266.73}}, // "ecyC8H16"
    {{3169.81, 3169.56, 3169.48, 3169.38, 3169.55}, {3305.03, 3302.86, 3302.15, 3301.43, 3302.78}}, // "C6H6"
    {{3772.42, 3772.08, 3771.95, 3771.83, 3772.07}, {3952.72, 3949.81, 3948.84, 3947.89, 3949.7}}, // "C7H8"
    {{4387.77, 4387.37, 4387.2, 4387.07, 4387.35}, {4613.14, 4609.53, 4608.32, 4607.15, 4609.4}}, // "eC8H10"
    {{4376.8, 4376.48, 4376.34, 4376.23, 4376.46}, {4602.17, 4598.64, 4597.46, 4596.31, 4598.51}}, // "dimC8H10"
    {{676.44, 676.22, 676.14, 676.06, 676.21}, {766.59, 765.09, 764.59, 764.09, 765.03}}, // "CH3OH"
    {{1151.48, 1151.41, 1151.39, 1151.36, 1151.41}, {1241.63, 1240.28, 1239.83, 1239.39, 1240.23}}, // "CH3SH"
    {{241.56, 241.72, 241.76, 241.81, 241.72}, {286.63, 286.15, 285.99, 285.83, 286.13}}, // "H2"
    {{0, 0, 0, 0, 0}, {45.07, 44.43, 44.22, 44.02, 44.41}}, // "H2O"
    {{517.87, 517.95, 517.97, 517.99, 517.95}, {562.94, 562.38, 562.19, 562.01, 562.36}}, // "H2S"
    {{316.96, 316.86, 316.82, 316.79, 316.86}, {384.57, 383.51, 383.16, 382.81, 383.47}}, // "NH3"
    {{649.4, 649.5, 649.5, 649.5, 649.5}, {671.9, 671.7, 671.6, 671.5, 671.7}}, // "HCN"
    {{282.8, 282.91, 282.95, 282.98, 282.91}, {282.8, 282.91, 282.95, 282.98, 282.91}}, // "CO"
    {{548.01, 548.15, 548.19, 548.23, 548.15}, {548.01, 548.15, 548.19, 548.23, 548.15}}, // "COS"
    {{1104.06, 1104.32, 1104.41, 1104.49, 1104.33}, {1104.06, 1104.32, 1104.41, 1104.49, 1104.33}}, // "CS2"
    {},  // He
    {},  // Ne
    {},  // Ar
    {},  // N2
    {},  // O2
    {},  // CO2
    {},  // SO2
    {},  // N2O
    {},  // Kr
    {},  // Xe
}};


// Rows are addressed by the g constants used in the pair lists, so the two orders must agree. The
// zeros matter: Q is set only for carbon dioxide, water and hydrogen sulphide, F only for
// hydrogen, S only for water and hydrogen sulphide, and W only for water. BuildPairTables uses
// this to single out the few pairs that need more terms.
const std::array<TNG_ISO1_Characterisation, NG_ISO1L_CompCount> NG_ISO1_Groups = {{
    //  M, E_i, K_i, G_i, Q_i, F_i, S_i, W_i
    {28.0135, 99.73778, 0.4479153, 0.027815, 0, 0, 0, 0},  // 1 nitrogen
    {44.01, 241.9606, 0.4557489, 0.189065, 0.69, 0, 0, 0},  // 2 carbon dioxide
    {16.043, 151.3183, 0.4619255, 0, 0, 0, 0, 0},  // 3 methane
    {30.07, 244.1667, 0.5279209, 0.0793, 0, 0, 0, 0},  // 4 ethane
    {44.097, 298.1183, 0.583749, 0.141239, 0, 0, 0, 0},  // 5 propane
    {58.123, 337.6389, 0.6341423, 0.281835, 0, 0, 0, 0},  // 6 n-butane
    {58.123, 324.0689, 0.6406937, 0.256692, 0, 0, 0, 0},  // 7 isobutane
    {72.15, 370.6823, 0.6798307, 0.366911, 0, 0, 0, 0},  // 8 n-pentane
    {72.15, 365.5999, 0.6738577, 0.332267, 0, 0, 0, 0},  // 9 isopentane
    {86.177, 402.636293, 0.7175118, 0.289731, 0, 0, 0, 0},  // 10 n-hexane
    {100.204, 427.72263, 0.7525189, 0.337542, 0, 0, 0, 0},  // 11 n-heptane
    {114.231, 450.325022, 0.784955, 0.383381, 0, 0, 0, 0},  // 12 n-octane
    {128.258, 470.840891, 0.8152731, 0.427354, 0, 0, 0, 0},  // 13 n-nonane
    {142.285, 489.558373, 0.8437826, 0.469659, 0, 0, 0, 0},  // 14 n-decane
    {2.0159, 26.95794, 0.3514916, 0.034369, 0, 1, 0, 0},  // 15 hydrogen
    {31.9988, 122.7667, 0.4186954, 0.021, 0, 0, 0, 0},  // 16 oxygen
    {28.01, 105.5348, 0.4533894, 0.038953, 0, 0, 0, 0},  // 17 carbon monoxide
    {18.0153, 514.0156, 0.3825868, 0.3325, 1.06775, 0, 1.5822, 1},  // 18 water
    {34.082, 296.355, 0.4618263, 0.0885, 0.633276, 0, 0.39, 0},  // 19 hydrogen sulphide
    {4.0026, 2.610111, 0.3589888, 0, 0, 0, 0, 0},  // 20 helium
    {39.948, 119.6299, 0.4216551, 0, 0, 0, 0, 0},  // 21 argon
}};

const std::array<TNG_ISO1_IdealGas, NG_ISO1L_CompCount> NG_ISO1_IdealGasCoefficients = {{
    //  N1, N2, B, C, D, E, F, G, H, I, J
    {23.2653, -2801.72907, 3.50031, 0.13732, 662.738, -0.1466, 680.562, 0.90066, 1740.06, 0, 0},  // 1 nitrogen
    {26.35604, -4902.17152, 3.50002, 2.04452, 919.306, -1.06044, 865.07, 2.03366, 483.553, 0.01393, 341.109},  // 2 carbon dioxide
    {35.53603, -15999.69151, 4.00088, 0.76315, 820.659, 0.0046, 178.41, 8.74432, 1062.82, -4.46921, 1090.53},  // 3 methane
    {42.42766, -23639.65301, 4.00263, 4.33939, 559.314, 1.23722, 223.284, 13.1974, 1031.38, -6.01989, 1071.29},  // 4 ethane
    {50.40669, -31236.63551, 4.02939, 6.60569, 479.856, 3.197, 200.893, 19.1921, 955.312, -8.37267, 1027.29},  // 5 propane
    {42.22997, -38957.80933, 4.33944, 9.44893, 468.27, 6.89406, 183.636, 24.4618, 1914.1, 14.7824, 903.185},  // 6 n-butane
    {39.9994, -38525.50276, 4.06714, 8.97575, 438.27, 5.25156, 198.018, 25.1423, 1905.02, 16.1388, 893.765},  // 7 isobutane
    {48.37597, -45215.83, 4, 8.95043, 178.67, 21.836, 840.538, 33.4032, 1774.25, 0, 0},  // 8 n-pentane
    {48.86978, -51198.30946, 4, 11.7618, 292.503, 20.1101, 910.237, 33.1688, 1919.37, 0, 0},  // 9 isopentane
    {52.69477, -52746.83318, 4, 11.6977, 182.326, 26.8142, 859.207, 38.6164, 1826.59, 0, 0},  // 10 n-hexane
    {57.77391, -57104.81056, 4, 13.7266, 169.789, 30.4707, 836.195, 43.5561, 1760.46, 0, 0},  // 11 n-heptane
    {62.95591, -60546.76385, 4, 15.6865, 158.922, 33.8029, 815.064, 48.1731, 1693.07, 0, 0},  // 12 n-octane
    {67.79407, -66600.12837, 4, 18.0241, 156.854, 38.1235, 814.882, 53.3415, 1693.79, 0, 0},  // 13 n-nonane
    {71.63669, -74131.45483, 4, 21.0069, 164.947, 43.4931, 836.264, 58.3657, 1750.24, 0, 0},  // 14 n-decane
    {18.7728, -5836.9437, 2.47906, 0.95806, 228.734, 0.45444, 326.843, 1.56039, 1651.71, -1.3756, 1671.69},  // 15 hydrogen
    {22.49931, -2318.32269, 3.50146, 1.07558, 2235.71, 1.01334, 1116.69, 0, 0, 0, 0},  // 16 oxygen
    {23.15547, -2635.24412, 3.50055, 1.02865, 1550.45, 0.00493, 704.525, 0, 0, 0, 0},  // 17 carbon monoxide
    {27.27642, -7766.73308, 4.00392, 0.01059, 268.795, 0.98763, 1141.41, 3.06904, 2507.37, 0, 0},  // 18 water
    {27.28069, -6069.03587, 4, 3.11942, 1833.63, 1.00243, 847.181, 0, 0, 0, 0},  // 19 hydrogen sulphide
    {15.74399, -745.375, 2.5, 0, 0, 0, 0, 0, 0, 0, 0},  // 20 helium
    {15.74399, -745.375, 2.5, 0, 0, 0, 0, 0, 0, 0, 0},  // 21 argon
}};

// A lower bound, in units of the gas constant, for the ideal heat capacity at constant volume of
// each group at any temperature. It starts from B - 1 (cp less 1 gives cv) and adds only what the
// temperature terms can take away at most. The coefficient table must be initialised first, which
// its place above ensures.
const std::array<double, NG_ISO1L_CompCount> NG_ISO1_IdealCvFloors = [] {
    // The largest value of (y / cosh y)^2, reached where y tanh y = 1, at y0 of about 1.19968.
    // Rounding up keeps the bound on the low side.
    constexpr double CoshTermMax = 0.43923;  // y0^2 - 1 = 0.439229, rounded up
    // A term with a positive coefficient can shrink to nothing but never lowers the sum, so it
    // counts as 0 here.
    const auto negative = [](double coef) { return coef < 0.0 ? coef : 0.0; };
    std::array<double, NG_ISO1L_CompCount> floors{};
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const TNG_ISO1_IdealGas& c = NG_ISO1_IdealGasCoefficients[i];
        // 1e-9 lower, so that the rounding of cv0 where its terms vanish
        // cannot pass it.
        floors[i] = (c.B - 1.0 + negative(c.C) + negative(c.G) + CoshTermMax * (negative(c.E) + negative(c.I))) *
                    (1.0 - 1e-9);
    }
    return floors;
}();

namespace {

struct TPair {
    // Group indices in either order; PairTable sorts them.
    std::size_t i, j;
    double Value;
};

// Energy parameters E*_ij.
constexpr TPair EStarPairs[] = {
    {gMethane, gNitrogen, 0.97164}, {gMethane, gCarbonDioxide, 0.960644},
    {gMethane, gPropane, 0.994635}, {gMethane, gIsobutane, 1.01953},
    {gMethane, gNButane, 0.989844}, {gMethane, gIsopentane, 1.00235},
    {gMethane, gNPentane, 0.999268}, {gMethane, gNHexane, 1.107274},
    {gMethane, gNHeptane, 0.88088}, {gMethane, gNOctane, 0.880973},
    {gMethane, gNNonane, 0.881067}, {gMethane, gNDecane, 0.881161},
    {gMethane, gHydrogen, 1.17052}, {gMethane, gCarbonMonoxide, 0.990126},
    {gMethane, gWater, 0.708218}, {gMethane, gHydrogenSulphide, 0.931484},
    {gNitrogen, gCarbonDioxide, 1.02274}, {gNitrogen, gEthane, 0.97012},
    {gNitrogen, gPropane, 0.945939}, {gNitrogen, gIsobutane, 0.946914},
    {gNitrogen, gNButane, 0.973384}, {gNitrogen, gIsopentane, 0.95934},
    {gNitrogen, gNPentane, 0.94552}, {gNitrogen, gHydrogen, 1.08632},
    {gNitrogen, gOxygen, 1.021}, {gNitrogen, gCarbonMonoxide, 1.00571},
    {gNitrogen, gWater, 0.746954}, {gNitrogen, gHydrogenSulphide, 0.902271},
    {gCarbonDioxide, gEthane, 0.925053}, {gCarbonDioxide, gPropane, 0.960237},
    {gCarbonDioxide, gIsobutane, 0.906849}, {gCarbonDioxide, gNButane, 0.897362},
    {gCarbonDioxide, gIsopentane, 0.726255}, {gCarbonDioxide, gNPentane, 0.859764},
    {gCarbonDioxide, gNHexane, 0.855134}, {gCarbonDioxide, gNHeptane, 0.831229},
    {gCarbonDioxide, gNOctane, 0.80831}, {gCarbonDioxide, gNNonane, 0.786323},
    {gCarbonDioxide, gNDecane, 0.765171}, {gCarbonDioxide, gHydrogen, 1.28179},
    {gCarbonDioxide, gCarbonMonoxide, 1.5}, {gCarbonDioxide, gWater, 0.849408},
    {gCarbonDioxide, gHydrogenSulphide, 0.955052},
    {gEthane, gPropane, 1.02256}, {gEthane, gNButane, 1.01306},
    {gEthane, gNPentane, 1.00532}, {gEthane, gHydrogen, 1.16446},
    {gEthane, gWater, 0.693168}, {gEthane, gHydrogenSulphide, 0.946871},
    {gPropane, gNButane, 1.0049}, {gPropane, gHydrogen, 1.034787},
    {gIsobutane, gHydrogen, 1.3}, {gNButane, gHydrogen, 1.3},
    {gNHexane, gHydrogenSulphide, 1.008692}, {gNHeptane, gHydrogenSulphide, 1.010126},
    {gNOctane, gHydrogenSulphide, 1.011501}, {gNNonane, gHydrogenSulphide, 1.012821},
    {gNDecane, gHydrogenSulphide, 1.014089}, {gHydrogen, gCarbonMonoxide, 1.1},
};

// Conformal energy parameters U_ij.
constexpr TPair UPairs[] = {
    {gMethane, gNitrogen, 0.886106}, {gMethane, gCarbonDioxide, 0.963827},
    {gMethane, gPropane, 0.990877}, {gMethane, gNButane, 0.992291},
    {gMethane, gNPentane, 1.00367}, {gMethane, gNHexane, 1.302576},
    {gMethane, gNHeptane, 1.191904}, {gMethane, gNOctane, 1.205769},
    {gMethane, gNNonane, 1.219634}, {gMethane, gNDecane, 1.233498},
    {gMethane, gHydrogen, 1.15639}, {gMethane, gHydrogenSulphide, 0.736833},
    {gNitrogen, gCarbonDioxide, 0.835058}, {gNitrogen, gEthane, 0.816431},
    {gNitrogen, gPropane, 0.915502}, {gNitrogen, gNButane, 0.993556},
    {gNitrogen, gHydrogen, 0.408838}, {gNitrogen, gHydrogenSulphide, 0.993476},
    {gCarbonDioxide, gEthane, 0.96987}, {gCarbonDioxide, gNHexane, 1.066638},
    {gCarbonDioxide, gNHeptane, 1.077634}, {gCarbonDioxide, gNOctane, 1.088178},
    {gCarbonDioxide, gNNonane, 1.098291}, {gCarbonDioxide, gNDecane, 1.108021},
    {gCarbonDioxide, gCarbonMonoxide, 0.9}, {gCarbonDioxide, gHydrogenSulphide, 1.04529},
    {gEthane, gPropane, 1.065173}, {gEthane, gIsobutane, 1.25},
    {gEthane, gNButane, 1.25}, {gEthane, gIsopentane, 1.25},
    {gEthane, gNPentane, 1.25}, {gEthane, gHydrogen, 1.61666},
    {gEthane, gHydrogenSulphide, 0.971926},
    {gNHexane, gHydrogenSulphide, 1.028973}, {gNHeptane, gHydrogenSulphide, 1.033754},
    {gNOctane, gHydrogenSulphide, 1.038338}, {gNNonane, gHydrogenSulphide, 1.042735},
    {gNDecane, gHydrogenSulphide, 1.046966},
};

// Size parameters K_ij.
constexpr TPair KPairs[] = {
    {gMethane, gNitrogen, 1.00363}, {gMethane, gCarbonDioxide, 0.995933},
    {gMethane, gPropane, 1.007619}, {gMethane, gNButane, 0.997596},
    {gMethane, gNPentane, 1.002529}, {gMethane, gNHexane, 0.982962},
    {gMethane, gNHeptane, 0.983565}, {gMethane, gNOctane, 0.982707},
    {gMethane, gNNonane, 0.981849}, {gMethane, gNDecane, 0.980991},
    {gMethane, gHydrogen, 1.02326}, {gMethane, gHydrogenSulphide, 1.00008},
    {gNitrogen, gCarbonDioxide, 0.982361}, {gNitrogen, gEthane, 1.00796},
    {gNitrogen, gHydrogen, 1.03227}, {gNitrogen, gHydrogenSulphide, 0.942596},
    {gCarbonDioxide, gEthane, 1.00851}, {gCarbonDioxide, gNHexane, 0.910183},
    {gCarbonDioxide, gNHeptane, 0.895362}, {gCarbonDioxide, gNOctane, 0.881152},
    {gCarbonDioxide, gNNonane, 0.86752}, {gCarbonDioxide, gNDecane, 0.854406},
    {gCarbonDioxide, gHydrogenSulphide, 1.00779},
    {gEthane, gPropane, 0.986893}, {gEthane, gHydrogen, 1.02034},
    {gEthane, gHydrogenSulphide, 0.999969},
    {gNHexane, gHydrogenSulphide, 0.96813}, {gNHeptane, gHydrogenSulphide, 0.96287},
    {gNOctane, gHydrogenSulphide, 0.957828}, {gNNonane, gHydrogenSulphide, 0.952441},
    {gNDecane, gHydrogenSulphide, 0.948338},
};

// Orientation parameters G*_ij.
constexpr TPair GStarPairs[] = {
    {gMethane, gCarbonDioxide, 0.807653}, {gMethane, gHydrogen, 1.95731},
    {gNitrogen, gCarbonDioxide, 0.982746}, {gCarbonDioxide, gEthane, 0.370296},
    {gCarbonDioxide, gWater, 1.67309},
};

// Catches a pair dropped or added while the lists are edited. It does not notice a wrong value or
// a pair listed twice, where the later entry would win.
static_assert(std::size(EStarPairs) == 59 && std::size(UPairs) == 38 &&
              std::size(KPairs) == 31 && std::size(GStarPairs) == 5);

using Square = TNG_ISO1_PairTables::Square;

// A table of ones with the listed pairs set at [min][max] of their groups.
template <std::size_t N>
Square PairTable(const TPair (&pairs)[N])
{
    Square t;
    // Every cell needs a value, since the array starts uninitialised. One is the neutral value: an
    // unlisted pair follows the plain combining rule.
    for (auto& row : t) row.fill(1.0);
    // Only the upper triangle receives the values. Methane with nitrogen is listed methane first,
    // yet nitrogen has the lower row, so 0.97164 goes to [nitrogen][methane]. The mirrored cell
    // keeps 1, which is why readers must ask with the smaller index first.
    for (const TPair& p : pairs) t[std::min(p.i, p.j)][std::max(p.i, p.j)] = p.Value;
    return t;
}

// a_n B*_nij without the energy factor: the product of the flagged factors.
double BStar(const TNG_ISO1_Term& t, double Gij, std::size_t i, std::size_t j)
{
    const auto& ci = NG_ISO1_Groups[i];
    const auto& cj = NG_ISO1_Groups[j];
    // Each flag switches one factor on; an unflagged factor counts as 1, not as its table value. A
    // flagged factor of 0 therefore wipes out the term for this pair. With q set, carbon dioxide
    // and water contribute 0.69 * 1.06775 = 0.7367.
    double b = t.a;
    if (t.g) b *= Gij;
    if (t.q) b *= ci.Q * cj.Q;
    if (t.f) b *= std::sqrt(ci.F * cj.F);
    if (t.s) b *= ci.S * cj.S;
    if (t.w) b *= ci.W * cj.W;
    return b;
}

// The g flag is left out on purpose. G is nonzero for most groups, so terms with g stay among the
// plain ones, and a G of 0 merely adds a zero.
bool HasPairFactor(const TNG_ISO1_Term& t) { return t.q || t.f || t.s || t.w; }

// Whether the pair factors of term t (Q_i Q_j, sqrt(F_i F_j), S_i S_j,
// W_i W_j as flagged) are all nonzero for the groups i and j.
bool PairFactorsPresent(const TNG_ISO1_Term& t, std::size_t i, std::size_t j)
{
    const auto& ci = NG_ISO1_Groups[i];
    const auto& cj = NG_ISO1_Groups[j];
    // Only flagged factors are tested, so a term without any flag yields true; the caller has to
    // combine this with HasPairFactor. When it yields false, BStar is 0 for the same term and
    // pair.
    return !(t.q && ci.Q * cj.Q == 0.0) && !(t.f && ci.F * cj.F == 0.0) && !(t.s && ci.S * cj.S == 0.0) &&
           !(t.w && ci.W * cj.W == 0.0);
}

using P = TNG_ISO1_PairTables;

TNG_ISO1_PairTables BuildPairTables()
{
    // The zero start is relied on: cells below the diagonal, the U, K and G corrections on the
    // diagonal and the special flags are not all written later.
    TNG_ISO1_PairTables p{};
    std::size_t m = 0;
    // Plain terms go to the front in ascending order, flagged terms follow in the second loop.
    // With terms 0, 1 and 3 plain and 2 flagged, BOrder becomes 0, 1, 3, 2. A sum over ordinary
    // pairs can then stop after the plain part.
    for (std::size_t n = 0; n < NG_ISO1_BTermCount; ++n)
        if (!HasPairFactor(NG_ISO1_Terms[n])) p.BOrder[m++] = n;
    // Were the table other than NG_ISO1_BPlainTermCount plain terms, every
    // pair would count as special and still add all its terms.
    const bool plainAsExpected = m == NG_ISO1_BPlainTermCount;
    for (std::size_t n = 0; n < NG_ISO1_BTermCount; ++n)
        if (HasPairFactor(NG_ISO1_Terms[n])) p.BOrder[m++] = n;
    // These four tables have to be complete before the loop below, which reads them for E, G and
    // the corrections.
    p.GStar = PairTable(GStarPairs);
    p.EStar = PairTable(EStarPairs);
    p.U = PairTable(UPairs);
    p.K = PairTable(KPairs);
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const auto& ci = NG_ISO1_Groups[i];
        p.E25[i] = std::pow(ci.E, 2.5);
        p.K25[i] = std::pow(ci.K, 2.5);
        // Starting at i visits each unordered pair once, 231 in all, and stays in the triangle
        // that PairTable fills.
        for (std::size_t j = i; j < NG_ISO1L_CompCount; ++j) {
            const auto& cj = NG_ISO1_Groups[j];
            // Geometric mean with a correction: for nitrogen and methane, sqrt(99.73778 *
            // 151.3183) is about 122.850, times 0.97164 gives 119.366.
            p.E[i][j] = p.EStar[i][j] * std::sqrt(ci.E * cj.E);
            // Arithmetic mean with a correction: for carbon dioxide and methane, 0.807653 *
            // (0.189065 + 0) / 2 is about 0.07635.
            p.G[i][j] = p.GStar[i][j] * (ci.G + cj.G) / 2.0;
            // A double sum over the mixture meets a mixed pair in both orders. Doubling makes up
            // for the half that is not stored: shares 0.9 and 0.1 give 0.81 + 2 * 0.09 + 0.01 = 1.
            const double weight = i == j ? 1.0 : 2.0;
            const double size = std::pow(ci.K * cj.K, 1.5);
            p.Special[i][j] = !plainAsExpected;
            auto& row = p.Pair[i][j];
            for (std::size_t m = 0; m < NG_ISO1_BTermCount; ++m) {
                const TNG_ISO1_Term& t = NG_ISO1_Terms[p.BOrder[m]];
                // Holds everything in the summand that depends neither on temperature nor on
                // composition. The row follows the places in BOrder, not the term numbers, so a
                // reader has to go through BOrder to find the matching term.
                row[P::BPosition(m)] = weight * BStar(t, p.G[i][j], i, j) * std::pow(p.E[i][j], t.u) * size;
                // One flagged term with nonzero factors is enough, and the flag is not cleared
                // again. In a pair left unmarked all flagged entries are 0, so summing the plain
                // terms alone gives the full result. By the group table only hydrogen with itself
                // and pairs among carbon dioxide, water and hydrogen sulphide can qualify here.
                if (HasPairFactor(t) && PairFactorsPresent(t, i, j)) p.Special[i][j] = true;
            }
            if (i < j) {
                // Exactly 0 for an unlisted pair, since 1 to the fifth power is 1. Nitrogen with
                // methane has 0.886106, whose fifth power is about 0.5463, so the factor before
                // the energies is 2 * (0.5463 - 1) = -0.9074.
                row[P::PairU] = 2.0 * (std::pow(p.U[i][j], 5) - 1.0) * std::pow(ci.E * cj.E, 2.5);
                row[P::PairK] = 2.0 * (std::pow(p.K[i][j], 5) - 1.0) * std::pow(ci.K * cj.K, 2.5);
                // What the pair adds to the share-weighted mean of the G values. There is no
                // factor 2, because counting both orders cancels the half in the mean of the two
                // values. Carbon dioxide with methane gives -0.192347 * 0.189065, about -0.03637.
                row[P::PairG] = (p.GStar[i][j] - 1.0) * (ci.G + cj.G);
            }
            // Marks both partners, so a group whose flag stays false has no special pair at all,
            // whichever index it takes.
            if (p.Special[i][j]) p.InSpecialPair[i] = p.InSpecialPair[j] = true;
        }
    }
    return p;
}

}  // namespace

// Built once while the library loads, read-only afterwards.
const TNG_ISO1_PairTables NG_ISO1_Pairs = BuildPairTables();

}  // namespace kx::ng
